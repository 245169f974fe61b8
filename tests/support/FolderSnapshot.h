#pragma once
// What a folder holds, to prove that a failed operation changed nothing in it
// and left no temporary file behind.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace zorvane::test {

// Every file and folder under root, hidden ones included, with the bytes of
// each file.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        entries[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path().string());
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
