/*
 * Closes off this process's memory through two independent kernel settings.
 */
#include "core/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace zorvane {

// Both calls run before their results are joined, so a failed first never skips the second.
bool MakeProcessUndumpable() {
    const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    const rlimit noCore{0, 0};
    const bool noCoreFile = ::setrlimit(RLIMIT_CORE, &noCore) == 0;
    return undumpable && noCoreFile;
}

} // namespace zorvane
