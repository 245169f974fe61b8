#pragma once
// What runs on each sorting thread of SortForDisplay before its slice is
// sorted. The program's does nothing, and is alone in SortSliceStart.cpp: the
// window tests link tests/support/SortSliceHook.cpp in its place, to make a
// thread fail.

namespace zorvane::ui {

void SortSliceStarting();

} // namespace zorvane::ui
