#include "core/AtomicWrite.h"

#include "core/AtomicWriteSteps.h"
#include "core/Errors.h"
#include "core/PathWalk.h"
#include "core/Paths.h"
#include "core/SaveInterruption.h"
#include "core/TemporaryFiles.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zorvane {

namespace {

[[noreturn]] void FailCreate(const std::string& path, int errorNumber) {
    throw FileCreateError(path, SystemReason(errorNumber));
}

bool IsSpecialFile(mode_t mode) {
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
}

// In a sticky folder only the owner of a file (or of the folder) may replace
// it; the kernel's "Operation not permitted" alone would not say so.
bool OthersFileInStickyFolder(const ReachedPath& target) {
    struct stat folder {};
    const uid_t user = ::geteuid();
    return target.Exists() && user != 0 && ::fstat(target.folder.get(), &folder) == 0 &&
           (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user && target.info.st_uid != user;
}

// Refuses a target the rename would replace although a write in place could
// not, or should not.
void CheckReplaceable(const std::string& path, const ReachedPath& target) {
    if (target.trailingSlash) {
        FailCreate(path, target.Exists() && !S_ISDIR(target.info.st_mode) ? ENOTDIR : EISDIR);
    }
    if (!target.Exists()) {
        return;
    }
    // A folder in the target's place would otherwise only fail at the rename.
    if (S_ISDIR(target.info.st_mode)) {
        FailCreate(path, EISDIR);
    }
    if (IsSpecialFile(target.info.st_mode)) {
        throw FileCreateError(path, FileRefusal::SpecialFile);
    }
    if (OthersFileInStickyFolder(target)) {
        throw FileCreateError(path, FileRefusal::AnotherUsersFileInStickyFolder);
    }
    // Renaming over a file needs no permission on the file itself, so one the
    // user made read-only is refused here, as overwriting it in place would be.
    if (::faccessat(target.folder.get(), target.name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0) {
        FailCreate(path, errno);
    }
    // Writable as the file is, it is replaced by a rename in its folder, which
    // the system's bare "Permission denied" would not explain.
    if (::faccessat(target.folder.get(), ".", W_OK | X_OK, 0) != 0 && errno == EACCES) {
        throw FileCreateError(path, FileRefusal::FolderNotWritable);
    }
}

std::string FolderPathOf(const ReachedPath& target) {
    return FolderOf(target.path);
}

// Flushes the folder's entry for the renamed file. The file is already in
// place, so a folder that cannot be flushed (some file systems refuse) is not
// reported as a failed save.
void FlushFolder(const ReachedPath& target) {
    const FileDescriptor handle(
        ::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int result = handle.valid() ? ::fsync(handle.get()) : -1;
    SaveSteps().FolderFlushed(FolderPathOf(target), result);
}

int OpenUnnamed(const ReachedPath& target) {
    return SaveSteps().OpenUnnamed(target.folder.get(), FolderPathOf(target));
}

// Gives the complete unnamed file a fresh name beside the target, recorded
// for the signal handlers in the same step. Empty with errno set on failure.
std::string NameUnnamedFile(int fd, int folder, InterruptedSaveCleanup& cleanup) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName();
        const SignalsHeldBack held;
        int result = ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
        if (result != 0 && errno == ENOENT) {
            // Without /proc; AT_EMPTY_PATH needs a privilege most users lack.
            result = ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH);
        }
        if (result == 0) {
            cleanup.Record(folder, name);
            return name;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    errno = EEXIST;
    return {};
}

int ChangeMode(int fd, mode_t mode) {
    return SaveSteps().ChangeMode(fd, mode);
}

// File systems without Unix permissions (FAT, many FUSE and network mounts)
// refuse any change of mode with one of these. On a file the program has
// just created for itself nothing else can cause them, so the save goes on.
bool PermissionsUnsupported(int errorNumber) {
    return errorNumber == ENOSYS || errorNumber == EOPNOTSUPP || errorNumber == EPERM;
}

// File systems without O_TMPFILE answer with one of these.
bool UnnamedFilesUnsupported(int errorNumber) {
    return errorNumber == EOPNOTSUPP || errorNumber == EISDIR || errorNumber == EINVAL;
}

// Writes what produce hands over and flushes it; FileCreateError naming path
// on failure.
void WriteAndFlush(FileDescriptor& file, const std::string& path, const FileContent& produce) {
    // The umask may have narrowed 0600.
    if (ChangeMode(file.get(), S_IRUSR | S_IWUSR) != 0 && !PermissionsUnsupported(errno)) {
        FailCreate(path, errno);
    }
    produce([&file, &path](std::string_view bytes) {
        if (!WriteAll(file.get(), bytes)) {
            FailCreate(path, errno);
        }
    });
    if (::fsync(file.get()) != 0) {
        FailCreate(path, errno);
    }
}

// Removes the temporary file after a failure; it is no longer the handlers' to remove.
void Discard(const ReachedPath& target, const std::string& temporary,
             InterruptedSaveCleanup& cleanup) {
    ::unlinkat(target.folder.get(), temporary.c_str(), 0);
    cleanup.Forget();
}

// Moves the complete file called temporary over the target; removes it on failure.
void RenameIntoPlace(const std::string& path, const ReachedPath& target,
                     const std::string& temporary, InterruptedSaveCleanup& cleanup) {
    SaveSteps().BeforeRename(FolderPathOf(target) + "/" + temporary);
    const int folder = target.folder.get();
    if (::renameat(folder, temporary.c_str(), folder, target.name.c_str()) != 0) {
        const int errorNumber = errno;
        Discard(target, temporary, cleanup);
        if (errorNumber == EPERM && OthersFileInStickyFolder(target)) {
            throw FileCreateError(path, FileRefusal::AnotherUsersFileInStickyFolder);
        }
        FailCreate(path, errorNumber);
    }
    cleanup.Forget();
    FlushFolder(target);
}

// Held shared from a named file's creation to its lock, so that no other
// save takes it for left over meanwhile. Another user may hold the folder
// locked for ever: after a bounded wait the save goes on without the hold,
// since a folder held so blocks every other save's removal of leftovers too.
FileDescriptor HoldFolderShared(int folder) {
    FileDescriptor handle(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int attempt = 0; handle.valid() && attempt < 20; ++attempt) {
        if (::flock(handle.get(), LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return handle;
}

// Creates a fresh named temporary file, recorded for the signal handlers in
// the same step; returns its name, or throws FileCreateError.
std::string CreateNamed(const std::string& path, int folder, FileDescriptor& file,
                        InterruptedSaveCleanup& cleanup) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName();
        const SignalsHeldBack held;
        file = FileDescriptor(::openat(folder, name.c_str(),
                                       O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                                       S_IRUSR | S_IWUSR));
        if (file.valid()) {
            cleanup.Record(folder, name);
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    FailCreate(path, errno);
}

// For file systems without unnamed files: a named temporary file, removed on
// every failure and by the ending signals.
void WriteThroughNamedTemporary(const std::string& path, const ReachedPath& target,
                                const FileContent& produce, InterruptedSaveCleanup& cleanup) {
    FileDescriptor creating = HoldFolderShared(target.folder.get());
    FileDescriptor file;
    const std::string temporary = CreateNamed(path, target.folder.get(), file, cleanup);
    const FileDescriptor hold = HoldWhileWriting(file.get());
    creating.Close();
    SaveSteps().TemporaryCreated(FolderPathOf(target) + "/" + temporary);
    try {
        WriteAndFlush(file, path, produce);
        if (file.Close() != 0) {
            FailCreate(path, errno);
        }
    } catch (...) {
        Discard(target, temporary, cleanup);
        throw;
    }
    RenameIntoPlace(path, target, temporary, cleanup);
}

} // namespace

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

int AtomicWriteSteps::OpenUnnamed(int folder, const std::string& /*folderPath*/) {
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

int AtomicWriteSteps::ChangeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    WriteFileAtomically(path, [bytes](const FileChunkWriter& write) { write(bytes); });
}

void WriteFileAtomically(const std::string& path, const FileContent& produce) {
    const ReachedPath target = ReachForWriting(path, LastLink::Follow);
    CheckReplaceable(path, target);
    RemoveLeftovers(target.folder.get());
    InterruptedSaveCleanup cleanup;

    FileDescriptor file(OpenUnnamed(target));
    if (!file.valid()) {
        if (UnnamedFilesUnsupported(errno)) {
            WriteThroughNamedTemporary(path, target, produce, cleanup);
            return;
        }
        FailCreate(path, errno);
    }
    const FileDescriptor hold = HoldWhileWriting(file.get()); // before it has a name
    // Until it is named, a failure or a killed process leaves nothing behind.
    WriteAndFlush(file, path, produce);
    SaveSteps().BeforeNaming();
    const std::string temporary = NameUnnamedFile(file.get(), target.folder.get(), cleanup);
    if (temporary.empty()) {
        FailCreate(path, errno);
    }
    if (file.Close() != 0) {
        const int errorNumber = errno;
        Discard(target, temporary, cleanup);
        FailCreate(path, errorNumber);
    }
    RenameIntoPlace(path, target, temporary, cleanup);
}

std::optional<FileDescriptor> OpenStreamTarget(const std::string& path) {
    const ReachedPath target = ReachForWriting(path, LastLink::Follow);
    if (!target.Exists() || !(S_ISFIFO(target.info.st_mode) || S_ISCHR(target.info.st_mode))) {
        return std::nullopt;
    }
    // Reopened through the entry the walk holds: no second lookup of the name.
    const std::string entry = "/proc/self/fd/" + std::to_string(target.entry.get());
    FileDescriptor stream(::open(entry.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!stream.valid()) {
        FailCreate(path, errno);
    }
    return stream;
}
} // namespace zorvane
