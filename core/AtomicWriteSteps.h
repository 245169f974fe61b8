#pragma once
// The steps of a save that the tests of interrupted and degraded saves
// replace or watch. A save reaches them through SaveSteps(), which the
// program defines in SaveSteps.cpp, alone in its file: a test program that
// defines SaveSteps() itself (tests/support/AtomicWriteHooks.cpp) links its
// own instead, and the program carries no switch that a save consults.

#include <string>
#include <sys/types.h>

namespace zorvane {

class AtomicWriteSteps {
public:
    virtual ~AtomicWriteSteps() = default;

    // Opens an unnamed file (O_TMPFILE) in the folder open as folder, whose
    // path is folderPath: a descriptor, or -1 with errno set.
    virtual int OpenUnnamed(int folder, const std::string& folderPath);
    // fchmod(fd, mode) on the temporary file.
    virtual int ChangeMode(int fd, mode_t mode);

    // Once the bytes are written and flushed, before the file has a name.
    virtual void BeforeNaming() {}
    // With a named temporary file's path as soon as it is created and locked,
    // before a byte is written to it.
    virtual void TemporaryCreated(const std::string& /*temporary*/) {}
    // With the complete temporary file's path just before it is renamed over
    // the target.
    virtual void BeforeRename(const std::string& /*temporary*/) {}
    // With the folder and fsync's result once the renamed file's folder has
    // been flushed.
    virtual void FolderFlushed(const std::string& /*folder*/, int /*flushResult*/) {}
};

// The steps every save takes.
AtomicWriteSteps& SaveSteps();

} // namespace zorvane
