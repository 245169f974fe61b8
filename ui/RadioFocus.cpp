/*
 * Lets Tab stop only at checked radio buttons, starting with those found in the window at the
 * call.
 */
#include "ui/RadioFocus.h"

#include <QRadioButton>

namespace zorvane::ui {

namespace {

void TakeTabFocusWhenChecked(QRadioButton& option) {
    option.setFocusPolicy(option.isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

void TabToCheckedOptions(QWidget& window) {
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        TakeTabFocusWhenChecked(*option);
        // Choosing another option toggles both buttons, so each renews its own policy.
        QObject::connect(option, &QRadioButton::toggled, option,
                         [option] { TakeTabFocusWhenChecked(*option); });
    }
}

} // namespace zorvane::ui
