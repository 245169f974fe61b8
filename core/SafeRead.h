#pragma once
// Whole-file reads of files that may hold secrets, within a size limit.

#include <cstdint>
#include <optional>
#include <string>

namespace zorvane {

// The largest file ReadWholeFile reads. Anything larger is refused before a
// byte is read, so a mistaken or hostile file cannot exhaust memory.
inline constexpr std::uint64_t kMaxReadFileBytes = std::uint64_t{128} * 1024 * 1024;

// The bytes of path; absent when there is no file there. The path is reached
// as PathWalk's LinkUse::Read says: a link another user placed in a sticky
// shared folder is refused. Only a regular file of at most kMaxReadFileBytes
// is read; opening never blocks. Anything else (no permission, a folder, a
// pipe or device in its place, a file too large, such a link) throws
// FileOpenError naming path and the reason.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace zorvane
