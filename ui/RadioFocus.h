#pragma once
// Tab into a group of options lands on the chosen one, so Space cannot
// change the option by accident.

class QWidget;

namespace zorvane::ui {

// For every set of radio buttons in window that exclude one another (those
// with one parent), only the checked one takes the focus from Tab; the others
// still take it from a click or the arrow keys. Follows later changes.
void TabToCheckedOptions(QWidget& window);

} // namespace zorvane::ui
