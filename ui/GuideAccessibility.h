#pragma once
// What the user guide's window tells screen readers beyond Qt's defaults.

class QLabel;

namespace zorvane::ui {

// The label is announced by itself each time it appears, as a notification:
// for verdicts that come while the focus stays elsewhere.
void MarkAnnouncedWhenShown(QLabel* label);

} // namespace zorvane::ui
