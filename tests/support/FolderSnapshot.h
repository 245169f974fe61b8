#pragma once
// What a folder holds, to prove that a failed operation changed nothing in it
// and left no temporary file behind.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace zorvane::test {

// Every file, folder and link under root, hidden ones included, with the
// bytes of each file and where each link leads; links are not followed.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            entries[name] =
                "<link to " + std::filesystem::read_symlink(entry.path()).string() + ">";
        } else {
            entries[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path().string());
        }
    }
    return entries;
}

// Names and sizes only: the contents may be long, and hold passwords.
inline std::string Describe(const std::map<std::string, std::string>& snapshot) {
    std::string description;
    for (const auto& [name, bytes] : snapshot) {
        description += name + " (" + std::to_string(bytes.size()) + " bytes) ";
    }
    return description;
}

} // namespace zorvane::test
