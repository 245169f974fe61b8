#include "core/DictionaryLock.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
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

// Closes on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
int OpenLockFile(const std::string& dictionaryPath, const std::string& lockPath) {
    const std::string folder = FolderOf(dictionaryPath);
    EnsureFolderExists(folder, dictionaryPath);
    const Descriptor folderFd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) {
        FailLock(lockPath, errno);
    }
    const int fd = ::openat(folderFd.get(), NameOf(lockPath).c_str(),
                            O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0 && !FolderTakesNoFile(errno)) {
        FailLock(lockPath, errno);
    }
    if (fd >= 0 && !OwnedByTheUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    Descriptor lock(OpenLockFile(dictionaryPath, lockPath));
    if (lock.get() < 0) {
        return std::nullopt;
    }
    WaitForLock(lock.get(), lockPath, wait);
    return DictionaryLock(lock.release());
}

} // namespace zorvane
