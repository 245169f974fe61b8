#include "core/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorvane {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/tmp";
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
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

std::string UserDataFolder() {
    // The XDG rules ignore a relative value.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/zorvane";
    }
    return HomeFolder() + "/.local/share/zorvane";
}

std::string DictionaryLocation(const std::string& programPath) {
    std::string beside = DictionaryFilePath(programPath);
    if (PathExists(beside)) {
        return beside;
    }
    return UserDataFolder() + "/zorvane.dic";
}

} // namespace zorvane
