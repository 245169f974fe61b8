#include "core/AtomicFile.h"

#include "core/Errors.h"
#include "core/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane {

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result, since close can report a failed write.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

[[noreturn]] void FailCreate(const std::string& path, int errorNumber) {
    throw FileCreateError(path, SystemReason(errorNumber));
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // A folder in the target's place would otherwise only fail at the rename.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        FailCreate(path, EISDIR);
    }
    // Renaming over a file needs no permission on the file itself, so one the
    // user made read-only is refused here, as overwriting it in place would be.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        FailCreate(path, errno);
    }

    std::string temporary = FolderOf(path) + "/.zorvane-XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC)); // mkostemp makes it 0600
    if (file.get() < 0) {
        FailCreate(path, errno);
    }
    auto discard = [&](int errorNumber) {
        ::unlink(temporary.c_str());
        FailCreate(path, errorNumber);
    };
    if (::fchmod(file.get(), S_IRUSR | S_IWUSR) != 0) {
        discard(errno);
    }
    if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
        const int errorNumber = errno;
        file.Close();
        discard(errorNumber);
    }
    if (file.Close() != 0) {
        discard(errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        discard(errno);
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw FileOpenError(path, SystemReason(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        throw FileOpenError(path, SystemReason(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        throw FileOpenError(path, SystemReason(EISDIR));
    }
    std::string bytes;
    if (S_ISREG(info.st_mode)) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileOpenError(path, SystemReason(errno));
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

void EnsureFolderExists(const std::string& folder, const std::string& fileForError) {
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) {
        return;
    }
    const std::string parent = FolderOf(folder);
    if (parent != folder) {
        EnsureFolderExists(parent, fileForError);
    }
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        FailCreate(fileForError, errno);
    }
}

} // namespace zorvane
