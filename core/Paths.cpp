#include "core/Paths.h"

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvane {

namespace {

// HOME, else the user's entry in the system's user list. Without either there
// is no folder of the user's own: a shared one (the temporary folder) is
// never taken instead, since another user could make its folders first.
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return std::nullopt;
}

// Belongs to the user or root, and no one else may write it. A sticky folder
// counts as writable by others, being made for them to write in.
bool OnlyOwnerWrites(const struct stat& info) {
    const bool ownOrRoot = info.st_uid == ::geteuid() || info.st_uid == 0;
    return ownOrRoot && (info.st_mode & (S_IWGRP | S_IWOTH | S_ISVTX)) == 0;
}

// Whether the dictionary at path may supply words: a regular file that, like
// its folder, only the user or root can change. Checked on the folder's
// descriptor, so the file looked at is the one in the folder judged; a link
// is not followed, since its target's folder could be anyone's.
bool TrustedBesideProgram(const std::string& path) {
    const int folder = ::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    struct stat folderInfo {};
    struct stat fileInfo {};
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const bool trusted = ::fstat(folder, &folderInfo) == 0 && OnlyOwnerWrites(folderInfo) &&
                         ::fstatat(folder, name.c_str(), &fileInfo, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(fileInfo.st_mode) && OnlyOwnerWrites(fileInfo);
    ::close(folder);
    return trusted;
}

} // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string DictionaryFilePath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = programPath.rfind('.');
    if (dot == std::string::npos || dot < nameStart) {
        return programPath + ".dic";
    }
    return programPath.substr(0, dot) + ".dic";
}

std::string ProgramFilePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return "zorvane";
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::optional<std::string> UserDataFolder() {
    // The XDG rules ignore a relative value.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/zorvane";
    }
    const std::optional<std::string> home = HomeFolder();
    if (!home) {
        return std::nullopt;
    }
    return *home + "/.local/share/zorvane";
}

std::optional<std::string> DictionaryLocation(const std::string& programPath) {
    std::string beside = DictionaryFilePath(programPath);
    if (TrustedBesideProgram(beside)) {
        return beside;
    }
    const std::optional<std::string> data = UserDataFolder();
    if (!data) {
        return std::nullopt;
    }
    return *data + "/zorvane.dic";
}

} // namespace zorvane
