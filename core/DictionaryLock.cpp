#include "core/DictionaryLock.h"

#include "core/Errors.h"
#include "core/FileDescriptor.h"
#include "core/PathWalk.h"
#include "core/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zorvane {

namespace {

[[noreturn]] void FailLock(const std::string& lockPath, int errorNumber) {
    throw FileCreateError(lockPath, SystemReason(errorNumber));
}

bool FolderTakesNoFile(int errorNumber) {
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

// Another user's file under the lock's name, in a folder open to others,
// would let that user hold every save of this one off: such a file is no
// lock of the user's.
bool OwnedByTheUser(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
}

// The lock file's descriptor, or -1 when there is none of the user's: the
// folder takes no new file, or another user made the file.
// Read-only is enough for flock; O_NONBLOCK keeps a pipe planted under the
// name from holding the open.
FileDescriptor OpenLockFile(const std::string& dictionaryPath, const std::string& lockPath) {
    EnsureFolderExists(FolderOf(dictionaryPath), dictionaryPath);
    const ReachedPath reached = ReachForWriting(lockPath, LastLink::Keep);
    FileDescriptor lock(::openat(reached.folder.get(), reached.name.c_str(),
                                 O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
    if (!lock.valid() && !FolderTakesNoFile(errno)) {
        FailLock(lockPath, errno);
    }
    if (lock.valid() && !OwnedByTheUser(lock.get())) {
        return FileDescriptor(-1);
    }
    return lock;
}

void WaitForLock(int fd, const std::string& lockPath, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            FailLock(lockPath, errno);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw DictionaryBusyError();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

std::string DictionaryLockPath(const std::string& dictionaryPath) {
    return dictionaryPath + ".lock";
}

DictionaryLock::~DictionaryLock() {
    if (fd_ >= 0) {
        ::close(fd_); // and with it the lock
    }
}

DictionaryLock::DictionaryLock(DictionaryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

std::optional<DictionaryLock> LockDictionary(const std::string& dictionaryPath,
                                             std::chrono::milliseconds wait) {
    const std::string lockPath = DictionaryLockPath(dictionaryPath);
    FileDescriptor lock = OpenLockFile(dictionaryPath, lockPath);
    if (!lock.valid()) {
        return std::nullopt;
    }
    WaitForLock(lock.get(), lockPath, wait);
    return DictionaryLock(lock.release());
}

} // namespace zorvane
