/*
 * Hands every caller the same AtomicWriteSteps, built on first use.
 */
#include "core/AtomicWriteSteps.h"

namespace zorvane {

AtomicWriteSteps& SaveSteps() {
    static AtomicWriteSteps steps;
    return steps;
}

} // namespace zorvane
