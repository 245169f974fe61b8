#pragma once
// Reaching a file one name at a time on folder descriptors. Every link met on
// the way, in the folders too, is checked before it is followed, and what is
// done to the file afterwards is done relative to the descriptor of its
// folder: another user who swaps a folder for a link between the check and
// the use changes nothing.

#include "core/Errors.h"
#include "core/FileDescriptor.h"

#include <string>
#include <sys/stat.h>

namespace zorvane {

// Whose links a walk follows.
enum class LinkUse {
    // A link in a sticky folder that others may write (such as /tmp) only
    // when the user or the folder's owner made it: the kernel's
    // fs.protected_symlinks rule, whatever that setting is.
    Read,
    // The reading rule, and in any folder only links of the user or of root:
    // the owner of a link chooses where a save lands, and a team folder or a
    // group folder lets others place links as well as /tmp does.
    Write,
};

// Whether a link in the last place is followed or is itself what is reached.
enum class LastLink { Follow, Keep };

// Where a walk ended.
struct ReachedPath {
    // The folder that holds the last name, open with O_PATH.
    FileDescriptor folder;
    // The last name in folder; "." when the path names a folder itself.
    std::string name;
    // The entry under name, open with O_PATH | O_NOFOLLOW; invalid when
    // nothing is there.
    FileDescriptor entry;
    // The entry's own status, not following a link, when there is one.
    struct stat info {};
    // The path with every link replaced by what it names, for messages and
    // for the file systems that need a name.
    std::string path;
    // The path ended in '/', so it can only name a folder.
    bool trailingSlash = false;
    // Why the walk stopped: the system's error, or the program's refusal.
    int error = 0;
    FileRefusal refusal = FileRefusal::None;
    std::string linkOwner;

    bool Exists() const { return entry.valid(); }
    bool Failed() const { return error != 0 || refusal != FileRefusal::None; }
};

// Walks path from the current folder (or the root) down. The last name need
// not exist; a missing folder on the way is ENOENT, ELOOP after more than 40
// links, as the kernel's own lookup says.
ReachedPath WalkPath(const std::string& path, LinkUse use, LastLink last);

// The walk of a save or a move aside, or its FileCreateError naming path.
ReachedPath ReachForWriting(const std::string& path, LastLink last);

// The path a write to path lands on, every link in it replaced by what it
// names (a relative target taken from the link's folder). FileCreateError as
// ReachForWriting says.
std::string FinalLinkTarget(const std::string& path);

// The user name of uid, or its number where it has none.
std::string UserNameOf(uid_t uid);

} // namespace zorvane
