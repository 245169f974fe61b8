#pragma once
// The steps of a save as the tests of interrupted and degraded saves set
// them: an empty hook takes the program's own step. Only a test program that
// links AtomicWriteHooks.cpp (it replaces the program's SaveSteps) has them.

#include <functional>
#include <string>
#include <sys/types.h>

namespace zorvane {

struct AtomicWriteHooks {
    // Replaces the open of an unnamed file (O_TMPFILE) in folder: returns a
    // descriptor, or -1 with errno set.
    std::function<int(const std::string& folder)> openUnnamed;
    // Runs once the bytes are written and flushed, before the file has a name.
    std::function<void()> beforeNaming;
    // Runs with the name of a named temporary file as soon as it is created
    // and locked, before a byte is written to it.
    std::function<void(const std::string& temporary)> temporaryCreated;
    // Runs with the complete temporary file's name just before it is renamed
    // over the target.
    std::function<void(const std::string& temporary)> beforeRename;
    // Replaces fchmod(fd, mode) on the temporary file.
    std::function<int(int fd, mode_t mode)> changeMode;
    // Runs with the folder and fsync's result once the renamed file's folder
    // has been flushed.
    std::function<void(const std::string& folder, int flushResult)> folderFlushed;
};
AtomicWriteHooks& AtomicWriteHooksForTesting();

} // namespace zorvane
