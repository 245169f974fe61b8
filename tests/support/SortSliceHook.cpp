#include "tests/support/SortSliceHook.h"

#include "ui/SortSliceStart.h"

namespace zorvane::ui {

std::function<void()>& SortSliceHookForTesting() {
    static std::function<void()> hook;
    return hook;
}

// Takes the place of the program's SortSliceStarting (ui/SortSliceStart.cpp)
// in the test programs that link this file.
void SortSliceStarting() {
    if (const auto& hook = SortSliceHookForTesting()) {
        hook();
    }
}

} // namespace zorvane::ui
