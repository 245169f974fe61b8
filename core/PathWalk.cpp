/*
 * Resolves a path in user space, one name at a time, so that each link can be judged before it is
 * followed. Walker keeps a descriptor of the folder reached, the matching text in walked_ and a
 * queue of names still to take. A link's target is put at the front of that queue, and the walk
 * goes on until a name ends it, a step fails or the queue runs out. The outcome is gathered in one
 * ReachedPath; WalkPath returns it as it is, while ReachForWriting turns a refusal or an error
 * into an exception.
 */
#include "core/PathWalk.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zorvane {

namespace {

// The kernel's own limit on links followed in one path lookup.
constexpr int kMaxLinkHops = 40;

// The names between the slashes, without the "." that change nothing.
std::deque<std::string> PathParts(std::string_view path) {
    // "/a//./b/" gives "a" and "b". Neither the leading nor the trailing slash survives, so Walker
    // reads both from the path itself. ".." is kept, since it has to be walked.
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

// Adds the names not yet walked, so that a message about a failure halfway shows the whole path.
std::string WithRest(std::string walked, const std::deque<std::string>& rest) {
    for (const std::string& part : rest) {
        walked.append("/").append(part);
    }
    return walked;
}

std::string CurrentFolder() {
    std::string folder(PATH_MAX, '\0');
    if (::getcwd(folder.data(), folder.size()) == nullptr) {
        return ".";
    }
    folder.resize(std::char_traits<char>::length(folder.c_str()));
    // The root becomes the empty string because names are joined as walked + "/" + name, which
    // would otherwise begin with two slashes.
    return folder == "/" ? "" : folder;
}

// With O_PATH and O_NOFOLLOW together a link is opened as itself instead of failing, and a pipe or
// device is not really opened, so the call cannot block on it.
FileDescriptor OpenPath(int folder, const char* name) {
    return FileDescriptor(::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// The rules of LinkUse for a link with status link in the folder held by folder.
FileRefusal CheckLink(const struct stat& link, int folder, LinkUse use) {
    const uid_t user = ::geteuid();
    if (use == LinkUse::Write && link.st_uid != user && link.st_uid != 0) {
        return FileRefusal::LinkOwnedByAnotherUser;
    }
    struct stat shared {};
    if (::fstat(folder, &shared) != 0) {
        return FileRefusal::None;
    }
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    // Both bits must be set: a folder of mode 1777 comes under this rule, one of mode 1755 does
    // not. There a link passes if it belongs to the user or to the folder's owner.
    if ((shared.st_mode & kShared) == kShared && link.st_uid != user &&
        link.st_uid != shared.st_uid) {
        return FileRefusal::LinkOfAnotherUser;
    }
    return FileRefusal::None;
}

// What the link held by entry names; empty with errno set on failure.
std::string LinkTarget(int entry) {
    // PATH_MAX bounds any path the kernel would follow.
    std::string target(PATH_MAX, '\0');
    // The empty name reads the link held by the descriptor, so the target comes from the very link
    // that was checked, even if its name has been given to another since.
    const ssize_t length = ::readlinkat(entry, "", target.data(), target.size());
    if (length < 0) {
        return {};
    }
    // readlinkat cuts a long target short without an error, so a full buffer cannot be told from a
    // truncated one.
    if (static_cast<std::size_t>(length) == target.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// The walk in progress: the folder reached so far and its path.
class Walker {
public:
    Walker(const std::string& path, LinkUse use, LastLink last) : use_(use), last_(last) {
        reached_.trailingSlash = path.ends_with('/');
        const bool absolute = path.starts_with('/');
        reached_.folder =
            FileDescriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        walked_ = absolute ? "" : CurrentFolder();
        pending_ = PathParts(path);
    }

    ReachedPath Run() {
        if (!reached_.folder.valid()) {
            Fail(errno);
            return std::move(reached_);
        }
        // Step returns false for a finished walk as well as for a failed one; error and refusal in
        // the result tell them apart.
        while (!pending_.empty()) {
            std::string part = std::move(pending_.front());
            pending_.pop_front();
            if (!Step(part)) {
                return std::move(reached_);
            }
        }
        // Reached when no name is left to end on, as with "/", "." or a path ending in "..".
        return EndAtFolder();
    }

private:
    // Takes one name; false when the walk has ended.
    bool Step(const std::string& part) {
        // Names from a followed link are queued too, so this means last of everything still to
        // walk, not last in the caller's path.
        const bool lastPart = pending_.empty();
        if (part == "..") {
            // The kernel finds the parent from the held folder, while ParentOf shortens the text
            // to match. At the root both stay where they are.
            return Enter(OpenPath(reached_.folder.get(), ".."), ParentOf(walked_));
        }
        FileDescriptor entry = OpenPath(reached_.folder.get(), part.c_str());
        if (!entry.valid()) {
            // Saved first, because building the strings below may change errno.
            const int error = errno;
            // A missing last name is a normal end, with error left at 0 and entry invalid, so that
            // a new file can be created there.
            if (error == ENOENT && lastPart) {
                return End(part, std::move(entry));
            }
            reached_.path = WithRest(walked_ + "/" + part, pending_);
            Fail(error);
            return false;
        }
        struct stat info {};
        if (::fstat(entry.get(), &info) != 0) {
            Fail(errno);
            return false;
        }
        // A trailing slash asks for the folder behind a link, so "link/" is followed even under
        // LastLink::Keep.
        const bool followLast = last_ == LastLink::Follow || reached_.trailingSlash;
        if (S_ISLNK(info.st_mode) && (!lastPart || followLast)) {
            return Follow(part, entry.get(), info);
        }
        if (lastPart) {
            reached_.info = info;
            return End(part, std::move(entry));
        }
        // O_PATH opens a regular file as readily as a folder, so a file in the middle of a path
        // has to be caught here.
        if (!S_ISDIR(info.st_mode)) {
            reached_.path = WithRest(walked_ + "/" + part, pending_);
            Fail(ENOTDIR);
            return false;
        }
        return Enter(std::move(entry), walked_ + "/" + part);
    }

    bool Follow(const std::string& part, int entry, const struct stat& info) {
        reached_.path = walked_ + "/" + part;
        // Counts links over the whole walk, which ends a link that leads back to itself: the 41st
        // is refused.
        if (++links_ > kMaxLinkHops) {
            Fail(ELOOP);
            return false;
        }
        reached_.refusal = CheckLink(info, reached_.folder.get(), use_);
        if (reached_.refusal != FileRefusal::None) {
            reached_.linkOwner = UserNameOf(info.st_uid);
            return false;
        }
        const std::string target = LinkTarget(entry);
        if (target.empty()) {
            Fail(errno == 0 ? ENOENT : errno);
            return false;
        }
        // An absolute target starts again at the root. A relative one goes on from
        // reached_.folder, which is still the folder holding the link.
        if (target.starts_with('/')) {
            if (!Enter(FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), "")) {
                return false;
            }
        }
        const std::deque<std::string> targetParts = PathParts(target);
        // The target's names go before those still waiting. For /a/b/c with b linking to "../x/y",
        // the queue becomes "..", "x", "y", "c" and the walk ends at /x/y/c.
        pending_.insert(pending_.begin(), targetParts.begin(), targetParts.end());
        return true;
    }

    // Changes the descriptor and its text together, and neither on failure, so they keep naming
    // the same folder.
    bool Enter(FileDescriptor folder, std::string walked) {
        if (!folder.valid()) {
            Fail(errno);
            return false;
        }
        reached_.folder = std::move(folder);
        walked_ = std::move(walked);
        return true;
    }

    // Returns false so that Step can pass it straight on and stop the loop.
    bool End(const std::string& name, FileDescriptor entry) {
        reached_.name = name;
        reached_.entry = std::move(entry);
        reached_.path = walked_ + "/" + name;
        return false;
    }

    // The path named a folder: its entry is the folder itself.
    ReachedPath EndAtFolder() {
        End(".", OpenPath(reached_.folder.get(), "."));
        // Replaces the path End has just built, which would finish in "/.".
        reached_.path = walked_.empty() ? "/" : walked_;
        if (::fstat(reached_.entry.get(), &reached_.info) != 0) {
            Fail(errno);
        }
        return std::move(reached_);
    }

    void Fail(int error) {
        reached_.error = error;
        // A path set earlier is more exact and is kept; the folder reached is the fallback.
        if (reached_.path.empty()) {
            reached_.path = walked_;
        }
    }

    // "/a/b" gives "/a", and "/a" gives the empty string that stands for the root.
    static std::string ParentOf(const std::string& walked) {
        const std::size_t slash = walked.rfind('/');
        return slash == std::string::npos ? std::string() : walked.substr(0, slash);
    }

    LinkUse use_;
    LastLink last_;
    ReachedPath reached_;
    std::string walked_; // empty for the root
    std::deque<std::string> pending_;
    int links_ = 0;
};

} // namespace

ReachedPath WalkPath(const std::string& path, LinkUse use, LastLink last) {
    // Without this an empty path would have no names to walk and would reach the current folder.
    if (path.empty()) {
        ReachedPath reached;
        reached.error = ENOENT;
        return reached;
    }
    return Walker(path, use, last).Run();
}

ReachedPath ReachForWriting(const std::string& path, LastLink last) {
    ReachedPath reached = WalkPath(path, LinkUse::Write, last);
    // Tested apart from error, which stays 0 when a link is refused.
    if (reached.refusal != FileRefusal::None) {
        throw FileCreateError(path, reached.refusal, reached.linkOwner);
    }
    if (reached.error != 0) {
        throw FileCreateError(path, SystemReason(reached.error));
    }
    return reached;
}

std::string FinalLinkTarget(const std::string& path) {
    return ReachForWriting(path, LastLink::Follow).path;
}

std::string UserNameOf(uid_t uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        // pw_name points into buffer, so it is copied into the returned string before the buffer
        // goes. A failed lookup falls through to the number, as an unknown user does.
        return found->pw_name;
    }
    return std::to_string(uid);
}

} // namespace zorvane
