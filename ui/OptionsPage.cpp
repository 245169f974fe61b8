#include "ui/OptionsPage.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "core/untGenLib.h"
#include "ui/NumberBox.h"
#include "ui/OptionControls.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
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
    PrepareOptionControls();
    controls_.edSpecials.setValidator(new SpecialsValidator(&controls_.edSpecials));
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

namespace {

QWidget& ControlNamed(const QWidget& page, const char* name) {
    auto* control = page.findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("The Options page has no control %s", name);
    }
    return *control;
}

} // namespace

// Finds each row's controls and prepares them.
void OptionsPage::PrepareOptionControls() {
    for (const OptionControl& row : OptionControls()) {
        QWidget& control = ControlNamed(controls_.page, row.name);
        QWidget& shownThrough =
            row.arrows != nullptr ? ControlNamed(controls_.page, row.arrows) : control;
        optionControls_.push_back(&control);
        shownThrough_.push_back(&shownThrough);
        PrepareOptionControl(row, control, shownThrough);
    }
}

// The row's limits, a number box's arrows and default, and its change to Changed.
void OptionsPage::PrepareOptionControl(const OptionControl& row, QWidget& control,
                                       QWidget& shownThrough) {
    const auto changed = [this] { emit Changed(); };
    switch (row.kind) {
    case ControlKind::CheckBox:
        connect(&static_cast<QCheckBox&>(control), &QCheckBox::toggled, this, changed);
        return;
    case ControlKind::NumberBox: {
        auto& box = static_cast<QLineEdit&>(control);
        auto& arrows = static_cast<UpDown&>(shownThrough);
        box.setValidator(new QIntValidator(row.least, row.most, &box));
        box.setMaxLength(DecimalDigits(row.most));
        arrows.SetBuddy(&box);
        arrows.SetRange(row.least, row.most);
        row.show(arrows, PasswordOptions{});
        connect(&box, &QLineEdit::textChanged, this, changed);
        return;
    }
    case ControlKind::TextBox: {
        auto& box = static_cast<QLineEdit&>(control);
        if (row.most > 0) {
            box.setMaxLength(row.most);
        }
        connect(&box, &QLineEdit::textChanged, this, changed);
        return;
    }
    case ControlKind::List:
        connect(&static_cast<QComboBox&>(control), &QComboBox::currentIndexChanged, this, changed);
        return;
    }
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
    const std::span<const OptionControl> rows = OptionControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].read(*optionControls_[i], options);
    }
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
    const std::span<const OptionControl> rows = OptionControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].show(*shownThrough_[i], defaults);
    }
    controls_.cbColour.setChecked(true);
    controls_.cbClearClipboard.setChecked(true);
    controls_.UpDown4.SetPosition(kClearSecondsDefault);
}

} // namespace zorvane::ui
