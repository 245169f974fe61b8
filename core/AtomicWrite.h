#pragma once
// Owner-only atomic saves of files that may hold secrets.

#include "core/FileDescriptor.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zorvane {

// Replaces path with bytes atomically and owner-only (0600). The path is
// reached once, one name at a time (PathWalk), and everything after is done
// in the folder descriptor the walk ends on. The bytes go to a temporary file
// that has no name until it is complete and flushed; it is then linked
// beside the target and renamed over it, and the folder is flushed.
// When path is a symbolic link, the link's final target is written and the
// link stays as it is; a dangling link creates its target. A link that
// belongs to neither the user nor root is never followed, in any folder
// (FileRefusal::LinkOwnedByAnotherUser), nor one in a sticky shared folder
// that the kernel's protected-links rule would refuse; nothing is written.
// A named pipe, device or socket in the target's place is refused
// (FileRefusal::SpecialFile), as is another user's file in a sticky folder
// (FileRefusal::AnotherUsersFileInStickyFolder); a path ending in '/' is a
// folder's, never a file's. On failure the previous file is untouched, no
// temporary file is left, and FileCreateError names path and the reason. A
// file without write permission counts as a failure, as it would for a write
// in place; so does a folder without it, which a write in place would not
// need, with a reason that says so.
// Where the file system keeps no Unix permissions (FAT, many FUSE mounts),
// the file gets what that file system gives every file; where it has no
// unnamed files, a named temporary file ".zorvane-<12 letters or digits>.tmp"
// is used, which SIGINT, SIGTERM and SIGHUP remove before the program ends.
// While the temporary file is written it is held locked; before writing,
// temporary files of that pattern that killed saves of the user left in the
// folder, which no running save holds, are removed. No lock is waited for.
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

// Where path, reached as a save reaches it (FileCreateError as it says),
// names an existing named pipe or character device: a descriptor open for
// writing to it, without truncating; for a pipe it waits for a reader, as a
// shell's redirection does. Absent when path names a regular file or
// nothing, which a save replaces or creates.
std::optional<FileDescriptor> OpenStreamTarget(const std::string& path);

// Writes all of bytes to fd, again after interruptions and short writes;
// false with errno set when the system refuses.
bool WriteAll(int fd, std::string_view bytes);

} // namespace zorvane
