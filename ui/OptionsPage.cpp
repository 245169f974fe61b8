/*
 * Handles the page's controls in two ways: the generator options go through optionRows_, while the
 * colour and clipboard controls are wired by hand. A change in any row comes out as Changed and
 * the colour box has a signal of its own, but the clipboard choice is read on demand through
 * ClipboardSeconds. Reset has to cover both groups, so a new control outside the rows needs its
 * own line there.
 */
#include "ui/OptionsPage.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "core/untGenLib.h"
#include "ui/NumberBox.h"
#include "ui/OptionControls.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace zorvane::ui {

namespace {

// Accepts a text of special characters, each once; anything else is refused
// as it is typed, so the box never holds what the generator would ignore.
class SpecialsValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // For "!#!" the second "!" is already in seen, so the text is Invalid; an empty text is
    // Acceptable. The 0x7F test must come before the cast, which could cut a wider character down
    // to an allowed one: U+0121 would become 0x21, "!".
    State validate(QString& input, int& /*position*/) const override {
        QString seen;
        for (const QChar c : input) {
            if (c.unicode() > 0x7F || !IsAllowedSpecial(static_cast<char>(c.unicode())) ||
                seen.contains(c)) {
                return Invalid;
            }
            seen.append(c);
        }
        return Acceptable;
    }
};

} // namespace

OptionsPage::OptionsPage(const Controls& controls, QObject* parent)
    : QObject(parent), controls_(controls), optionRows_(OptionControls(), controls.page) {
    optionRows_.PrepareControls();
    // Followed only after PrepareControls, so filling in the defaults does not emit Changed.
    optionRows_.FollowChanges(*this, [this] { emit Changed(); });
    controls_.edSpecials.setValidator(new SpecialsValidator(&controls_.edSpecials));
    // The hint contains <, > and &, which must not be taken for rich text.
    controls_.lblSpecialsHint.setTextFormat(Qt::PlainText);
    controls_.lblSpecialsHint.setText(SpecialsHint());
    controls_.edSpecials.setToolTip(SpecialsHint());
    controls_.edSpecials.setAccessibleDescription(SpecialsHint());
    PrepareClipboardClearing();
    connect(&controls_.edSpecials, &QLineEdit::inputRejected, this,
            &OptionsPage::ShowSpecialsRefused);
    connect(&controls_.cbColour, &QCheckBox::toggled, this, &OptionsPage::ColoursChanged);
    connect(&controls_.btnReset, &QPushButton::clicked, this, &OptionsPage::Reset);
}

void OptionsPage::PrepareClipboardClearing() {
    QLineEdit& seconds = controls_.edClearSeconds;
    seconds.setValidator(new QIntValidator(kClearSecondsLeast, kClearSecondsMost, &seconds));
    seconds.setMaxLength(DecimalDigits(kClearSecondsMost));
    seconds.setAccessibleDescription(
        tr("How long copied passwords stay on the clipboard, from %1 to %2 seconds")
            .arg(kClearSecondsLeast)
            .arg(kClearSecondsMost));
    controls_.UpDown4.SetBuddy(&seconds);
    controls_.UpDown4.SetRange(kClearSecondsLeast, kClearSecondsMost);
    controls_.UpDown4.SetPosition(kClearSecondsDefault);
    // Unticked, the seconds mean nothing: the box and its arrows say so.
    for (QWidget* control :
         {static_cast<QWidget*>(&seconds), static_cast<QWidget*>(&controls_.UpDown4)}) {
        // toggled comes only on a change, so at the start the enabled state must already match the
        // tick.
        connect(&controls_.cbClearClipboard, &QCheckBox::toggled, control, &QWidget::setEnabled);
    }
}

QString OptionsPage::SpecialsHint() {
    return tr("Any of %1, each once").arg(QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"));
}

void OptionsPage::ShowSpecialsRefused() {
    QLineEdit& box = controls_.edSpecials;
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), SpecialsHint(), &box);
}

void OptionsPage::ApplyTo(PasswordOptions& options) const {
    optionRows_.ApplyTo(options);
}

bool OptionsPage::ColoursClasses() const {
    return controls_.cbColour.isChecked();
}

// The tick is tested first, so a box without a number does not throw while clearing is off.
std::optional<int> OptionsPage::ClipboardSeconds() const {
    if (!controls_.cbClearClipboard.isChecked()) {
        return std::nullopt;
    }
    // The validator lets a number below the range stand as unfinished typing, so a typed 3 gives 5
    // here.
    return std::clamp(NumberInBox(controls_.edClearSeconds), kClearSecondsLeast, kClearSecondsMost);
}

// The controls send their usual signals, so one reset can emit Changed several times, and ticking
// cbClearClipboard enables the seconds again.
void OptionsPage::Reset() {
    optionRows_.Show(PasswordOptions{});
    controls_.cbColour.setChecked(true);
    controls_.cbClearClipboard.setChecked(true);
    controls_.UpDown4.SetPosition(kClearSecondsDefault);
}

} // namespace zorvane::ui
