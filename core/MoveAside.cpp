#include "core/MoveAside.h"

#include "core/Errors.h"
#include "core/PathWalk.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace zorvane {

namespace {

// renameat(2) in one folder that fails with EEXIST instead of replacing
// newName. Where the file system cannot refuse atomically, a name seen free
// is used.
int RenameWithoutReplacing(int folder, const std::string& oldName, const std::string& newName) {
    if (::renameat2(folder, oldName.c_str(), folder, newName.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    struct stat taken {};
    if (::fstatat(folder, newName.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    return ::renameat(folder, oldName.c_str(), folder, newName.c_str()) == 0 ? 0 : errno;
}

// A link to a file is kept, and the file it leads to is moved in its own
// folder, where the next save through the link writes again: a link into a
// synchronised folder stays one. A link to anything else (a device, a pipe, a
// folder) is itself moved: what it leads to is no file of the user's to move.
ReachedPath EntryToMoveAside(const std::string& path) {
    ReachedPath entry = ReachForWriting(path, LastLink::Keep);
    if (entry.Exists() && S_ISLNK(entry.info.st_mode)) {
        ReachedPath target = ReachForWriting(path, LastLink::Follow);
        if (target.Exists() && S_ISREG(target.info.st_mode)) {
            return target;
        }
    }
    return entry;
}

} // namespace

std::optional<std::string> MoveAsideToFreeName(const std::string& path, std::string_view suffix) {
    const ReachedPath entry = EntryToMoveAside(path);
    const std::string base = entry.name + std::string(suffix);
    for (unsigned number = 0;; ++number) {
        const std::string candidate = number == 0 ? base : base + "." + std::to_string(number);
        const int error = RenameWithoutReplacing(entry.folder.get(), entry.name, candidate);
        if (error == 0) {
            return entry.path + std::string(suffix) +
                   (number == 0 ? std::string() : "." + std::to_string(number));
        }
        if (error == ENOENT) {
            return std::nullopt; // nothing left to keep
        }
        if (error != EEXIST || number == UINT_MAX) {
            throw FileCreateError(path, SystemReason(error));
        }
    }
}

} // namespace zorvane
