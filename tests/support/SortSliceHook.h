#pragma once
// What the window tests run on each sorting thread before its slice is
// sorted (nothing when empty). Only a test program that links
// SortSliceHook.cpp, which replaces the program's SortSliceStarting, has it.

#include <functional>

namespace zorvane::ui {

std::function<void()>& SortSliceHookForTesting();

} // namespace zorvane::ui
