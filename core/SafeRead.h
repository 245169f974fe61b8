#pragma once
// Whole-file reads of files that may hold secrets, within a size limit.

#include "core/FileDescriptor.h"

#include <cstddef>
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

// A file opened as ReadWholeFile opens it, read a piece at a time within the
// same limit: a large file needs no copy of itself in memory.
class FileReader {
public:
    // Absent when there is no file; throws as ReadWholeFile does.
    static std::optional<FileReader> Open(const std::string& path);

    // The size when opened; the file may have changed since.
    std::uint64_t Size() const { return size_; }
    // Reads up to room bytes into into; 0 at the end. FileOpenError naming
    // the path when reading fails or the bytes read pass kMaxReadFileBytes.
    std::size_t Read(char* into, std::size_t room);

private:
    FileReader(FileDescriptor file, std::string path, std::uint64_t size);

    FileDescriptor file_;
    std::string path_;
    std::uint64_t size_ = 0;
    std::uint64_t readSoFar_ = 0;
};

} // namespace zorvane
