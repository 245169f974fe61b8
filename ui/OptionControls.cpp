/*
 * Ties widgets to PasswordOptions fields through two constant tables, one for each options page. A
 * row holds a widget name, a kind and three functions: one reads the widget into the options, one
 * writes the options to the widget, and one tells whether two option sets differ in that field.
 * The field is a template argument, so the row's lambdas capture nothing. They cast the widget
 * without a check, so a row must be given a widget of the class its kind stands for.
 */
#include "ui/OptionControls.h"

#include "core/OptionLimits.h"
#include "ui/NumberBox.h"
#include "ui/TextConversions.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace zorvane::ui {

namespace {

// Works for any field type that has !=, so each kind of row shares it; text fields compare by
// content.
template <auto field> bool Differs(const PasswordOptions& a, const PasswordOptions& b) {
    return a.*field != b.*field;
}

template <bool PasswordOptions::*field> constexpr OptionControl Tick(const char* name) {
    return {name, ControlKind::CheckBox,
            [](const QWidget& control, PasswordOptions& options) {
                options.*field = static_cast<const QCheckBox&>(control).isChecked();
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<QCheckBox&>(control).setChecked(options.*field);
            },
            &Differs<field>};
}

template <std::string PasswordOptions::*field>
constexpr OptionControl Text(const char* name, std::size_t most) {
    return {name,
            ControlKind::TextBox,
            [](const QWidget& control, PasswordOptions& options) {
                // The text is stored uncut: most is only recorded in the row, not enforced here.
                options.*field = ToUtf8(static_cast<const QLineEdit&>(control).text());
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<QLineEdit&>(control).setText(ToQString(options.*field));
            },
            &Differs<field>,
            static_cast<int>(most)};
}

// What reading a number box does with a typed number outside its range.
enum class OutOfRange {
    // A validator keeps the box to the range as far as typing allows; a
    // number still outside reads as the nearest end.
    Held,
    // The box takes it and it reads as typed: the arrows alone keep to the range.
    Stands,
};

template <std::int32_t PasswordOptions::*field, int least, int most,
          OutOfRange typed = OutOfRange::Held>
constexpr OptionControl Number(const char* name, const char* arrows) {
    // The row takes most before least, the reverse of the template's order, which lets Text stop
    // after most.
    return {name,
            ControlKind::NumberBox,
            [](const QWidget& control, PasswordOptions& options) {
                // NumberInBox throws on a text that is no number, before the assignment, so the
                // field keeps its old value.
                const int number = NumberInBox(static_cast<const QLineEdit&>(control));
                // With limits of 1 and 10, a typed 25 is stored as 10 when Held and as 25 when
                // Stands.
                options.*field =
                    typed == OutOfRange::Stands ? number : std::clamp(number, least, most);
            },
            [](QWidget& control, const PasswordOptions& options) {
                // The writer needs the UpDown, while the reader above takes the QLineEdit, so the
                // two functions are not called with the same widget.
                static_cast<UpDown&>(control).SetPosition(options.*field);
            },
            &Differs<field>,
            most,
            least,
            arrows,
            typed == OutOfRange::Stands};
}

// The list's positions are the enum's values, in their order.
template <auto field> constexpr OptionControl Choice(const char* name) {
    using Enum = std::remove_cvref_t<decltype(PasswordOptions{}.*field)>;
    return {name, ControlKind::List,
            [](const QWidget& control, PasswordOptions& options) {
                // currentIndex() is -1 when nothing is selected; max turns that into 0, the enum's
                // first value.
                options.*field = static_cast<Enum>(
                    std::max(0, static_cast<const QComboBox&>(control).currentIndex()));
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<QComboBox&>(control).setCurrentIndex(static_cast<int>(options.*field));
            },
            &Differs<field>};
}

// The value is kept as an int so that groups of different enums share one RadioChoice type; Radios
// casts it back.
template <typename Enum> constexpr RadioChoice Button(const char* name, Enum value) {
    return {name, static_cast<int>(value)};
}

// The checked button's value; the last button's when none is checked, which
// only a .ui file that checks none leaves a group in.
int CheckedValue(const QWidget& group, std::span<const RadioChoice> buttons) {
    // The last button is never looked at, and buttons must not be empty, or size() - 1 would wrap
    // round.
    for (const RadioChoice& button : buttons.first(buttons.size() - 1)) {
        if (RadioButtonOf(group, button).isChecked()) {
            return button.value;
        }
    }
    return buttons.back().value;
}

void CheckValue(QWidget& group, std::span<const RadioChoice> buttons, int value) {
    // Checking one button unchecks its siblings, so none is cleared here. A value that no button
    // has leaves the group as it was.
    for (const RadioChoice& button : buttons) {
        if (button.value == value) {
            RadioButtonOf(group, button).setChecked(true);
        }
    }
}

// The group is the buttons' parent widget, which makes them exclude one another.
template <auto field, const auto& buttons> constexpr OptionControl Radios(const char* group) {
    using Enum = std::remove_cvref_t<decltype(PasswordOptions{}.*field)>;
    // The button array is a template argument by reference, so it must have static storage, and
    // the lambdas can use it without a capture.
    OptionControl row{group, ControlKind::RadioGroup,
                      [](const QWidget& control, PasswordOptions& options) {
                          options.*field = static_cast<Enum>(CheckedValue(control, buttons));
                      },
                      [](QWidget& control, const PasswordOptions& options) {
                          CheckValue(control, buttons, static_cast<int>(options.*field));
                      },
                      &Differs<field>};
    row.buttons = buttons;
    return row;
}

const std::array kOptionsPageRows = {
    Tick<&PasswordOptions::mixed>("cbMixed"),
    Tick<&PasswordOptions::noLookAlikes>("cbNoLookAlikes"),
    Text<&PasswordOptions::exclude>("edExclude", kMostExcludedCharacters),
    Text<&PasswordOptions::specials>("edSpecials", kMostSpecialCharacters),
    Number<&PasswordOptions::wordCount, kLeastWords, kMostWords>("edWords", "UpDown3"),
    Text<&PasswordOptions::separator>("edSeparator", kMostSeparatorCharacters),
    Choice<&PasswordOptions::wordSource>("cboWordSource"),
    Tick<&PasswordOptions::wordsOnly>("cbWordsOnly"),
    Tick<&PasswordOptions::capitalise>("cbCapitalise"),
    Tick<&PasswordOptions::wordDigit>("cbWordDigit"),
};

// Order matters at the end: with none checked, CheckedValue gives the last entry, Suffix here and
// Random in the case group.
constexpr std::array kPlacementButtons = {Button("rbPrefix", WordPlacement::Prefix),
                                          Button("rbSuffix", WordPlacement::Suffix)};
constexpr std::array kCaseButtons = {Button("rbUpper", CaseMode::Upper),
                                     Button("rbLower", CaseMode::Lower),
                                     Button("rbRandom", CaseMode::Random)};

// Quantity and length are read as typed, so the options can hold values outside these limits;
// wordCount on the other page is clamped.
const std::array kGeneralPageRows = {
    Number<&PasswordOptions::quantity, kLeastQuantity, kMostQuantity, OutOfRange::Stands>(
        "edQty", "UpDown1"),
    Number<&PasswordOptions::length, kLeastLength, kMostLength, OutOfRange::Stands>("edLen",
                                                                                    "UpDown2"),
    Choice<&PasswordOptions::contentType>("cboType"),
    Tick<&PasswordOptions::useDictionary>("cbDict"),
    Radios<&PasswordOptions::placement, kPlacementButtons>("GroupBox2"),
    Radios<&PasswordOptions::caseMode, kCaseButtons>("GroupBox3"),
};

} // namespace

std::span<const OptionControl> OptionControls() {
    return kOptionsPageRows;
}

std::span<const OptionControl> GeneralControls() {
    return kGeneralPageRows;
}

// Only direct children are searched, so a button inside a nested widget is not found. A missing
// button ends the program through qFatal, so the reference returned is always valid.
QRadioButton& RadioButtonOf(const QWidget& group, const RadioChoice& button) {
    auto* found = group.findChild<QRadioButton*>(QString::fromLatin1(button.name),
                                                 Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        qFatal("The group %s has no radio button %s", qPrintable(group.objectName()), button.name);
    }
    return *found;
}

} // namespace zorvane::ui
