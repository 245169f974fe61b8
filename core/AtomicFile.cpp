#include "core/AtomicFile.h"

#include "core/Errors.h"
#include "core/MappedBytes.h"
#include "core/Paths.h"
#include "core/RandomSource.h"
#include "core/SecretWipe.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvane {

namespace {

// The kernel's own limit on links followed in one path lookup.
constexpr int kMaxLinkHops = 40;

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

[[noreturn]] void FailCreate(const std::string& path, int errorNumber) {
    throw FileCreateError(path, SystemReason(errorNumber));
}

[[noreturn]] void FailOpen(const std::string& path, const std::string& reason) {
    throw FileOpenError(path, reason);
}

// Refuses a target the rename would replace although a write in place could not.
void CheckReplaceable(const std::string& path, const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) {
        return;
    }
    // A folder in the target's place would otherwise only fail at the rename.
    if (S_ISDIR(existing.st_mode)) {
        FailCreate(path, EISDIR);
    }
    // Renaming over a file needs no permission on the file itself, so one the
    // user made read-only is refused here, as overwriting it in place would be.
    if (::access(target.c_str(), W_OK) != 0) {
        FailCreate(path, errno);
    }
    // Writable as the file is, it is replaced by a rename in its folder, which
    // the system's bare "Permission denied" would not explain.
    if (::access(FolderOf(target).c_str(), W_OK | X_OK) != 0 && errno == EACCES) {
        throw FileCreateError(path, FileRefusal::FolderNotWritable);
    }
}

constexpr std::string_view kTemporaryPrefix = ".zorvane-";

// A hidden name beside the target that nothing else uses yet is drawn at
// random; the caller retries on EEXIST.
std::string FreshNameIn(const std::string& folder) {
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<unsigned char, 12> random{};
    FillFromKernel(random.data(), random.size());
    std::string name = folder + "/" + std::string(kTemporaryPrefix);
    for (const unsigned char byte : random) {
        name.push_back(kAlphabet[byte % kAlphabet.size()]);
    }
    return name;
}

// Gives the complete unnamed file a fresh name beside the target. Returns the
// name, or an empty string with errno set.
std::string NameUnnamedFile(int fd, const std::string& folder) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = FreshNameIn(folder);
        int result = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (result != 0 && errno == ENOENT) {
            // Without /proc; AT_EMPTY_PATH needs a privilege most users lack.
            result = ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        }
        if (result == 0) {
            return name;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    errno = EEXIST;
    return {};
}

// Flushes the folder's entry for the renamed file. The file is already in
// place, so a folder that cannot be flushed (some file systems refuse) is not
// reported as a failed save.
void FlushFolder(const std::string& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int result = handle.get() >= 0 ? ::fsync(handle.get()) : -1;
    if (const auto& hook = AtomicWriteHooksForTesting().folderFlushed) {
        hook(folder, result);
    }
}

int OpenUnnamed(const std::string& folder) {
    if (const auto& hook = AtomicWriteHooksForTesting().openUnnamed) {
        return hook(folder);
    }
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// A save holds its temporary file locked from its first byte to its rename,
// so that a later save can tell a file some running copy is writing from one
// a killed save left. Where the file system has no locks nothing is held,
// and nothing is ever taken for left over. The hold is a second descriptor
// of the same open file: the lock outlives the close that reports late write
// errors, until the caller lets the hold go after the rename.
FileDescriptor HoldWhileWriting(int fd) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    return FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

// Removes the temporary file name in folder when a killed save left it: the
// user's own regular file that no running save holds locked, still the same
// file once the lock is taken.
void RemoveIfLeftOver(int folder, const char* name) {
    FileDescriptor file(
        ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlinkat(folder, name, 0);
    }
}

// A save killed after its temporary file got a name leaves it behind, with
// some or all of the secrets. Saves that create a named temporary file hold
// the folder shared until their file is locked, so while one does, nothing
// is removed.
void RemoveLeftovers(const std::string& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0 || ::flock(handle.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    const int listing = ::fcntl(handle.get(), F_DUPFD_CLOEXEC, 0);
    DIR* const entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        if (listing >= 0) {
            ::close(listing);
        }
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(kTemporaryPrefix) && name.size() > kTemporaryPrefix.size()) {
            names.emplace_back(name);
        }
    }
    ::closedir(entries);
    for (const std::string& name : names) {
        RemoveIfLeftOver(handle.get(), name.c_str());
    }
}

int ChangeMode(int fd, mode_t mode) {
    if (const auto& hook = AtomicWriteHooksForTesting().changeMode) {
        return hook(fd, mode);
    }
    return ::fchmod(fd, mode);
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
    // The umask may have narrowed 0600, and mkostemp's mode is not promised.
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

// Moves the complete file called temporary over target; removes it on failure.
void RenameIntoPlace(const std::string& path, const std::string& temporary,
                     const std::string& target) {
    if (const auto& hook = AtomicWriteHooksForTesting().beforeRename) {
        hook(temporary);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        FailCreate(path, errorNumber);
    }
    FlushFolder(FolderOf(target));
}

// For file systems without unnamed files: a named temporary file, removed on
// every failure.
void WriteThroughNamedTemporary(const std::string& path, const std::string& target,
                                const FileContent& produce) {
    const std::string folder = FolderOf(target);
    std::string temporary = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    // Held shared from the file's creation to its lock, so that no other
    // save takes it for left over meanwhile.
    FileDescriptor creating(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (creating.get() >= 0) {
        ::flock(creating.get(), LOCK_SH);
    }
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
        FailCreate(path, errno);
    }
    const FileDescriptor hold = HoldWhileWriting(file.get());
    creating.Close();
    if (const auto& hook = AtomicWriteHooksForTesting().temporaryCreated) {
        hook(temporary);
    }
    try {
        WriteAndFlush(file, path, produce);
        if (file.Close() != 0) {
            FailCreate(path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    RenameIntoPlace(path, temporary, target);
}

// Where a walk along a path ends: the path with its links replaced by what
// they name, or why the walk stopped.
struct PathWalk {
    std::string path;
    int error = 0;
    FileRefusal refusal = FileRefusal::None;
};

enum class LastLink { Follow, Keep };

// The names between the slashes, without the "." that change nothing.
std::deque<std::string> PathParts(std::string_view path) {
    std::deque<std::string> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return parts;
}

std::string WithRest(std::string walked, const std::deque<std::string>& rest) {
    for (const std::string& part : rest) {
        walked.append("/").append(part);
    }
    return walked;
}

// A link in a sticky folder that anyone may write (such as /tmp) may have been
// put there by another user to make this program write or read a file of
// their choosing. Such a link is followed only when the user or the folder's
// owner made it: the rule of the kernel's fs.protected_symlinks, applied here
// whatever that setting says.
bool PlacedByAnotherUser(const struct stat& link, const std::string& folder) {
    struct stat shared {};
    if (::stat(folder.c_str(), &shared) != 0) {
        return false;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (shared.st_mode & kShared) == kShared && link.st_uid != ::geteuid() &&
           link.st_uid != shared.st_uid;
}

std::string CurrentFolder() {
    std::string folder(PATH_MAX, '\0');
    if (::getcwd(folder.data(), folder.size()) == nullptr) {
        return {};
    }
    folder.resize(std::char_traits<char>::length(folder.c_str()));
    return folder;
}

// Follows path one name at a time as the kernel does, each link's target
// taken from the link's folder and ".." from where the links led, so that
// every link met on the way, in the folders too, is checked. The last name
// need not exist; where a name cannot be looked up, the rest is kept as it
// stands and the file operation on it reports why.
PathWalk WalkPath(const std::string& path, LastLink last) {
    if (path.empty()) {
        return {path, ENOENT};
    }
    std::string start = path;
    if (!path.starts_with('/')) {
        const std::string current = CurrentFolder();
        if (current.empty()) {
            return {path, errno};
        }
        start = current + "/" + path;
    }
    std::deque<std::string> pending = PathParts(start);
    std::string walked; // empty for the root
    int links = 0;
    while (!pending.empty()) {
        std::string part = std::move(pending.front());
        pending.pop_front();
        if (part == "..") {
            walked.resize(walked.rfind('/') == std::string::npos ? 0 : walked.rfind('/'));
            continue;
        }
        std::string next = walked + "/" + part;
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            return {WithRest(std::move(next), pending)};
        }
        const bool keepLink = pending.empty() && last == LastLink::Keep;
        if (!S_ISLNK(info.st_mode) || keepLink) {
            if (!S_ISDIR(info.st_mode) && !pending.empty()) {
                return {WithRest(std::move(next), pending)}; // not a folder: the operation says so
            }
            walked = std::move(next);
            continue;
        }
        if (++links > kMaxLinkHops) {
            return {path, ELOOP};
        }
        if (PlacedByAnotherUser(info, walked.empty() ? "/" : walked)) {
            return {std::move(next), 0, FileRefusal::LinkOfAnotherUser};
        }
        // PATH_MAX bounds any path the kernel would follow.
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(next.c_str(), target.data(), target.size());
        if (length < 0) {
            return {std::move(next), errno};
        }
        if (static_cast<std::size_t>(length) == target.size()) {
            return {std::move(next), ENAMETOOLONG};
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.starts_with('/')) {
            walked.clear();
        }
        std::deque<std::string> targetParts = PathParts(target);
        pending.insert(pending.begin(), targetParts.begin(), targetParts.end());
    }
    return {walked.empty() ? "/" : walked};
}

// The path walked as a save walks it, or the save's error.
PathWalk WalkOrFail(const std::string& path, LastLink last) {
    PathWalk walk = WalkPath(path, last);
    if (walk.refusal != FileRefusal::None) {
        throw FileCreateError(path, walk.refusal);
    }
    if (walk.error != 0) {
        FailCreate(path, walk.error);
    }
    return walk;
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

AtomicWriteHooks& AtomicWriteHooksForTesting() {
    static AtomicWriteHooks hooks;
    return hooks;
}

std::string FinalLinkTarget(const std::string& path) {
    return WalkOrFail(path, LastLink::Follow).path;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    WriteFileAtomically(path, [bytes](const FileChunkWriter& write) { write(bytes); });
}

void WriteFileAtomically(const std::string& path, const FileContent& produce) {
    const std::string target = FinalLinkTarget(path);
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder);
    CheckReplaceable(path, target);

    FileDescriptor file(OpenUnnamed(folder));
    if (file.get() < 0) {
        if (UnnamedFilesUnsupported(errno)) {
            WriteThroughNamedTemporary(path, target, produce);
            return;
        }
        FailCreate(path, errno);
    }
    const FileDescriptor hold = HoldWhileWriting(file.get()); // before it has a name
    // Until it is named, a failure or a killed process leaves nothing behind.
    WriteAndFlush(file, path, produce);
    if (const auto& hook = AtomicWriteHooksForTesting().beforeNaming) {
        hook();
    }
    const std::string temporary = NameUnnamedFile(file.get(), folder);
    if (temporary.empty()) {
        FailCreate(path, errno);
    }
    if (file.Close() != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        FailCreate(path, errorNumber);
    }
    RenameIntoPlace(path, temporary, target);
}

namespace {

// The reason a file of this type is not read, in the voice of the system's texts.
std::string NotRegularFileReason(mode_t mode) {
    if (S_ISDIR(mode)) {
        return SystemReason(EISDIR);
    }
    if (S_ISFIFO(mode)) {
        return "Is a named pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "Is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "Is a socket, not a regular file";
    }
    return "Not a regular file";
}

std::string TooLargeReason() {
    return "File too large (the limit is " + std::to_string(kMaxReadFileBytes / (1024 * 1024)) +
           " MiB)";
}

} // namespace

namespace {

// Makes text size bytes long; the block it leaves is wiped, not just freed.
void GrowWiping(std::string& text, std::size_t size) {
    std::string grown(size, '\0');
    text.copy(grown.data(), text.size());
    WipeString(text);
    text = std::move(grown);
}

// The rest of an open file, read straight into the result, one byte beyond
// the expected size so that the end shows without growing: no second copy of
// the bytes, not even on the stack. FileOpenError (naming path) on failure.
std::string ReadToEnd(int fd, const std::string& path, std::size_t expectedSize) {
    std::string bytes;
    bytes.reserve(expectedSize + 1);
    AskForHugePages(bytes.data(), bytes.capacity());
    bytes.resize(expectedSize + 1);
    try {
        std::size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file grew, or its size was not known (0 for many kernel files).
                constexpr std::size_t kLeastGrowth = 65536;
                const std::size_t wanted = bytes.size() + std::max(bytes.size(), kLeastGrowth);
                GrowWiping(bytes, std::min<std::size_t>(wanted, kMaxReadFileBytes + 1));
            }
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                FailOpen(path, SystemReason(errno));
            }
            if (got == 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
            // A file that grows while it is read stops at the limit all the same.
            if (filled > kMaxReadFileBytes) {
                FailOpen(path, TooLargeReason());
            }
        }
        bytes.resize(filled);
    } catch (...) {
        WipeString(bytes); // whatever was read goes when reading fails part way
        throw;
    }
    return bytes;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const PathWalk walk = WalkPath(path, LastLink::Follow);
    if (walk.refusal != FileRefusal::None) {
        throw FileOpenError(path, walk.refusal);
    }
    if (walk.error != 0) {
        FailOpen(path, SystemReason(walk.error));
    }
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    // O_NOFOLLOW: the walk replaced every link it met.
    FileDescriptor file(
        ::open(walk.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        // A socket cannot be opened at all; the system's text (ENXIO) would not say why.
        struct stat info {};
        if (errno == ENXIO && ::stat(walk.path.c_str(), &info) == 0) {
            FailOpen(path, NotRegularFileReason(info.st_mode));
        }
        FailOpen(path, SystemReason(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        FailOpen(path, SystemReason(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        FailOpen(path, NotRegularFileReason(info.st_mode));
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxReadFileBytes) {
        FailOpen(path, TooLargeReason());
    }
    return ReadToEnd(file.get(), path, static_cast<std::size_t>(info.st_size));
}

namespace {

// rename(2) that fails with EEXIST instead of replacing newPath. Where the
// file system cannot refuse atomically, a name seen free is used.
int RenameWithoutReplacing(const std::string& oldPath, const std::string& newPath) {
    if (::renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    struct stat taken {};
    if (::lstat(newPath.c_str(), &taken) == 0) {
        return EEXIST;
    }
    return ::rename(oldPath.c_str(), newPath.c_str()) == 0 ? 0 : errno;
}

// A link to a file is kept, and the file it leads to is moved in its own
// folder, where the next save through the link writes again: a link into a
// synchronised folder stays one. A link to anything else (a device, a pipe, a
// folder) is itself moved: what it leads to is no file of the user's to move.
std::string EntryToMoveAside(const std::string& path) {
    std::string entry = WalkOrFail(path, LastLink::Keep).path;
    struct stat info {};
    if (::lstat(entry.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        std::string target = WalkOrFail(path, LastLink::Follow).path;
        if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            return target;
        }
    }
    return entry;
}

} // namespace

std::optional<std::string> MoveAsideToFreeName(const std::string& path, std::string_view suffix) {
    const std::string entry = EntryToMoveAside(path);
    const std::string base = entry + std::string(suffix);
    for (unsigned number = 0;; ++number) {
        const std::string candidate = number == 0 ? base : base + "." + std::to_string(number);
        const int error = RenameWithoutReplacing(entry, candidate);
        if (error == 0) {
            return candidate;
        }
        if (error == ENOENT) {
            return std::nullopt; // nothing left to keep
        }
        if (error != EEXIST || number == UINT_MAX) {
            FailCreate(path, error);
        }
    }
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
