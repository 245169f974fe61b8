/*
 * Looks up each row's widgets once, in the constructor, and keeps them in two vectors parallel to
 * the rows. Later calls walk the rows by index: reading and following go through the control
 * itself, showing goes through its arrows where it has them. The page owns the widgets, so it must
 * outlive this object. The casts rely on each row's kind matching the real class of its widget.
 */
#include "ui/OptionRows.h"

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "ui/OptionControls.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>

namespace zorvane::ui {

namespace {

QWidget& ControlNamed(const QWidget& page, const char* name) {
    auto* control = page.findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr) {
        // qFatal does not return, so control is never null below.
        qFatal("The page %s has no control %s", qPrintable(page.objectName()), name);
    }
    return *control;
}

} // namespace

OptionRows::OptionRows(std::span<const OptionControl> rows, const QWidget& page) : rows_(rows) {
    for (const OptionControl& row : rows_) {
        QWidget& control = ControlNamed(page, row.name);
        controls_.push_back(&control);
        // A row without arrows stores its control here too, so Show needs no test of the kind.
        shownThrough_.push_back(row.arrows != nullptr ? &ControlNamed(page, row.arrows) : &control);
        for (const RadioChoice& button : row.buttons) {
            // The button is looked up only so that a missing one stops the program here, not when
            // changes are first followed.
            RadioButtonOf(control, button);
        }
    }
}

void OptionRows::PrepareControls() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const OptionControl& row = rows_[i];
        if (row.kind == ControlKind::NumberBox) {
            PrepareNumberBox(row, *controls_[i], *shownThrough_[i]);
        } else if (row.kind == ControlKind::TextBox && row.most > 0) {
            // A most of 0 means no limit, but setMaxLength(0) would let nothing be typed.
            static_cast<QLineEdit*>(controls_[i])->setMaxLength(row.most);
        }
    }
}

void OptionRows::PrepareNumberBox(const OptionControl& row, QWidget& box, QWidget& arrows) const {
    auto& edit = static_cast<QLineEdit&>(box);
    auto& upDown = static_cast<UpDown&>(arrows);
    if (!row.typedNumberStands) {
        edit.setValidator(new QIntValidator(row.least, row.most, &edit));
    }
    edit.setMaxLength(DecimalDigits(row.most));
    upDown.SetBuddy(&edit);
    upDown.SetRange(row.least, row.most);
    row.show(upDown, PasswordOptions{});
}

// Moving a radio group's choice toggles two buttons, the old one off and the new one on, so
// changed runs twice for it.
void OptionRows::FollowChanges(QObject& context, const std::function<void()>& changed) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        QWidget& control = *controls_[i];
        switch (rows_[i].kind) {
        case ControlKind::CheckBox:
            QObject::connect(&static_cast<QCheckBox&>(control), &QCheckBox::toggled, &context,
                             changed);
            break;
        case ControlKind::TextBox:
        case ControlKind::NumberBox:
            QObject::connect(&static_cast<QLineEdit&>(control), &QLineEdit::textChanged, &context,
                             changed);
            break;
        case ControlKind::List:
            QObject::connect(&static_cast<QComboBox&>(control), &QComboBox::currentIndexChanged,
                             &context, changed);
            break;
        case ControlKind::RadioGroup:
            for (const RadioChoice& button : rows_[i].buttons) {
                QObject::connect(&RadioButtonOf(control, button), &QRadioButton::toggled, &context,
                                 changed);
            }
            break;
        }
    }
}

// A row that throws ends the walk, with the fields of the rows before it already written to
// options.
void OptionRows::ApplyTo(PasswordOptions& options) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].read(*controls_[i], options);
    }
}

void OptionRows::Show(const PasswordOptions& options) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].show(*shownThrough_[i], options);
    }
}

} // namespace zorvane::ui
