#include "ui/SortSliceStart.h"

namespace zorvane::ui {

void SortSliceStarting() {}

} // namespace zorvane::ui
