#include "ui/OptionControls.h"

#include "core/OptionLimits.h"
#include "ui/NumberBox.h"
#include "ui/TextConversions.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace zorvane::ui {

namespace {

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
                options.*field = ToUtf8(static_cast<const QLineEdit&>(control).text());
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<QLineEdit&>(control).setText(ToQString(options.*field));
            },
            &Differs<field>,
            static_cast<int>(most)};
}

template <std::int32_t PasswordOptions::*field, int least, int most>
constexpr OptionControl Number(const char* name, const char* arrows) {
    return {name,
            ControlKind::NumberBox,
            [](const QWidget& control, PasswordOptions& options) {
                options.*field =
                    std::clamp(NumberInBox(static_cast<const QLineEdit&>(control)), least, most);
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<UpDown&>(control).SetPosition(options.*field);
            },
            &Differs<field>,
            most,
            least,
            arrows};
}

// The list's positions are the enum's values, in their order.
template <auto field> constexpr OptionControl Choice(const char* name) {
    using Enum = std::remove_cvref_t<decltype(PasswordOptions{}.*field)>;
    return {name, ControlKind::List,
            [](const QWidget& control, PasswordOptions& options) {
                options.*field = static_cast<Enum>(
                    std::max(0, static_cast<const QComboBox&>(control).currentIndex()));
            },
            [](QWidget& control, const PasswordOptions& options) {
                static_cast<QComboBox&>(control).setCurrentIndex(static_cast<int>(options.*field));
            },
            &Differs<field>};
}

const std::array kRows = {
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

} // namespace

std::span<const OptionControl> OptionControls() {
    return kRows;
}

} // namespace zorvane::ui
