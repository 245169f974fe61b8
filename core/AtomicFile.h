#pragma once
// Whole-file reads and writes for files that may hold secrets.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The largest file ReadWholeFile reads. Anything larger is refused before a
// byte is read, so a mistaken or hostile file cannot exhaust memory.
inline constexpr std::uint64_t kMaxReadFileBytes = std::uint64_t{128} * 1024 * 1024;

// Replaces path with bytes atomically and owner-only (0600). The bytes go to a
// temporary file that has no name until it is complete and flushed; it is then
// linked beside the target and renamed over it, and the folder is flushed.
// When path is a symbolic link, the link's final target is written and the
// link stays as it is; a dangling link creates its target. Links are followed
// as FinalLinkTarget says, so a link another user placed in a shared folder
// is refused and nothing is written. On failure the
// previous file is untouched, no temporary file is left, and FileCreateError
// names path and the system's reason. A file without write permission counts
// as a failure, as it would for a write in place.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Hands one piece of a file's content to the file, in order; throws
// FileCreateError when it cannot be written.
using FileChunkWriter = std::function<void(std::string_view bytes)>;
// Produces a file's content through the writer it is given.
using FileContent = std::function<void(const FileChunkWriter& write)>;

// The same for content too large to hold at once: produce hands the bytes over
// in pieces. Whatever produce throws leaves the previous file untouched, no
// temporary file behind, and is passed on.
void WriteFileAtomically(const std::string& path, const FileContent& produce);

// The bytes of path; absent when there is no file there. Only a regular file
// of at most kMaxReadFileBytes is read; opening never blocks. Anything else (no
// permission, a folder, a pipe or device in its place, a file too large, a
// link another user placed in a shared folder) throws FileOpenError naming
// path and the reason.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The path a write to path lands on, with every symbolic link in it, in its
// folders too, replaced by what the link names (a relative target taken from
// the link's folder); the last name need not exist. A link in a sticky folder
// that others may write (such as /tmp) is followed only when the user or the
// folder's owner made it, as the kernel's fs.protected_symlinks rule says but
// whatever that setting is: otherwise FileCreateError with
// FileRefusal::LinkOfAnotherUser. ELOOP's text after more than 40 links.
std::string FinalLinkTarget(const std::string& path);

// Renames whatever is at path (a file, folder, pipe or the link itself) to
// path + suffix, or to path + suffix + ".1", ".2", ... when that name is
// taken; an existing entry is never replaced. The folders on the way are
// reached as FinalLinkTarget says. Returns the new name, or absent when
// nothing is at path. FileCreateError naming path when the rename fails.
std::optional<std::string> MoveAsideToFreeName(const std::string& path, std::string_view suffix);

// Creates folder and its missing parents with mode 0700. Throws
// FileCreateError naming fileForError when a folder cannot be made.
void EnsureFolderExists(const std::string& folder, const std::string& fileForError);

// Writes all of bytes to fd, again after interruptions and short writes;
// false with errno set when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

// Seams for tests of interrupted and degraded saves.
struct AtomicWriteHooks {
    // Replaces open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600): returns a
    // descriptor, or -1 with errno set.
    std::function<int(const std::string& folder)> openUnnamed;
    // Runs once the bytes are written and flushed, before the file has a name.
    std::function<void()> beforeNaming;
    // Runs with the folder and fsync's result once the renamed file's folder
    // has been flushed.
    std::function<void(const std::string& folder, int flushResult)> folderFlushed;
};
AtomicWriteHooks& AtomicWriteHooksForTesting();

} // namespace zorvane
