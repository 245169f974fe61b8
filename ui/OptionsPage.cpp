#include "ui/OptionsPage.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "core/untGenLib.h"
#include "ui/NumberBox.h"
#include "ui/TextConversions.h"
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
    : QObject(parent), controls_(controls) {
    controls_.edSpecials.setValidator(new SpecialsValidator(&controls_.edSpecials));
    controls_.edWords.setValidator(new QIntValidator(kLeastWords, kMostWords, &controls_.edWords));
    controls_.edWords.setMaxLength(DecimalDigits(kMostWords));
    controls_.UpDown3.SetBuddy(&controls_.edWords);
    controls_.UpDown3.SetRange(kLeastWords, kMostWords);
    controls_.edSeparator.setMaxLength(static_cast<int>(kMostSeparatorCharacters));
    controls_.edExclude.setMaxLength(static_cast<int>(kMostExcludedCharacters));
    controls_.edSpecials.setMaxLength(static_cast<int>(kMostSpecialCharacters));
    controls_.UpDown3.SetPosition(1);
    controls_.lblSpecialsHint.setTextFormat(Qt::PlainText);
    controls_.lblSpecialsHint.setText(SpecialsHint());
    controls_.edSpecials.setToolTip(SpecialsHint());
    controls_.edSpecials.setAccessibleDescription(SpecialsHint());
    PrepareClipboardClearing();

    const auto changed = [this] { emit Changed(); };
    connect(&controls_.cbNoLookAlikes, &QCheckBox::toggled, this, changed);
    connect(&controls_.cbMixed, &QCheckBox::toggled, this, changed);
    for (QLineEdit* box : {&controls_.edExclude, &controls_.edSpecials, &controls_.edWords,
                           &controls_.edSeparator}) {
        connect(box, &QLineEdit::textChanged, this, changed);
    }
    connect(&controls_.edSpecials, &QLineEdit::inputRejected, this,
            &OptionsPage::ShowSpecialsRefused);
    connect(&controls_.cbColour, &QCheckBox::toggled, this, &OptionsPage::ColoursChanged);
    connect(&controls_.btnReset, &QPushButton::clicked, this, &OptionsPage::Reset);
}

void OptionsPage::PrepareClipboardClearing() {
    QLineEdit& seconds = controls_.edClearSeconds;
    seconds.setValidator(new QIntValidator(kClearSecondsLeast, kClearSecondsMost, &seconds));
    controls_.UpDown4.SetBuddy(&seconds);
    controls_.UpDown4.SetRange(kClearSecondsLeast, kClearSecondsMost);
    controls_.UpDown4.SetPosition(kClearSecondsDefault);
    // Unticked, the seconds mean nothing: the box and its arrows say so.
    for (QWidget* control :
         {static_cast<QWidget*>(&seconds), static_cast<QWidget*>(&controls_.UpDown4)}) {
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
    options.noLookAlikes = controls_.cbNoLookAlikes.isChecked();
    options.exclude = ToUtf8(controls_.edExclude.text());
    options.specials = ToUtf8(controls_.edSpecials.text());
    options.wordCount = std::clamp(NumberInBox(controls_.edWords), kLeastWords, kMostWords);
    options.separator = ToUtf8(controls_.edSeparator.text());
    options.mixed = controls_.cbMixed.isChecked();
}

bool OptionsPage::ColoursClasses() const {
    return controls_.cbColour.isChecked();
}

std::optional<int> OptionsPage::ClipboardSeconds() const {
    if (!controls_.cbClearClipboard.isChecked()) {
        return std::nullopt;
    }
    return std::clamp(NumberInBox(controls_.edClearSeconds), kClearSecondsLeast, kClearSecondsMost);
}

void OptionsPage::Reset() {
    const PasswordOptions defaults;
    controls_.cbNoLookAlikes.setChecked(defaults.noLookAlikes);
    controls_.edExclude.setText(ToQString(defaults.exclude));
    controls_.edSpecials.setText(ToQString(defaults.specials));
    controls_.UpDown3.SetPosition(defaults.wordCount);
    controls_.edSeparator.setText(ToQString(defaults.separator));
    controls_.cbColour.setChecked(true);
    controls_.cbClearClipboard.setChecked(true);
    controls_.UpDown4.SetPosition(kClearSecondsDefault);
    controls_.cbMixed.setChecked(defaults.mixed);
}

} // namespace zorvane::ui
