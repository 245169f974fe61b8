#pragma once
// Whole-file reads and writes for files that may hold secrets.

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Replaces path with bytes atomically: a temporary file in the same folder,
// owner-only (0600), flushed to disk, then renamed over path. On failure the
// previous file is untouched, no temporary file is left, and FileCreateError
// names path and the system's reason. A file without write permission counts
// as a failure, as it would for a write in place.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The bytes of path; absent when there is no file there. Any other failure
// (no permission, a folder in its place) throws FileOpenError.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Creates folder and its missing parents with mode 0700. Throws
// FileCreateError naming fileForError when a folder cannot be made.
void EnsureFolderExists(const std::string& folder, const std::string& fileForError);

} // namespace zorvane
