#pragma once
// Where zorvane-cli writes a list: standard output, a stream the user names
// (a pipe or a device, written as it comes), or a file saved as the window
// saves a list.

#include "core/AtomicWrite.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvane::cli {

// Hands bytes to standard output. OutputClosed when its reader went away,
// Failure with the reason when it cannot take them.
void WriteToStandardOutput(std::string_view bytes);

// Writes what produce makes to outputPath, or to standard output without
// one. "-" and the names of the process's own standard output and error
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1 and the same for 2) write to the
// open descriptor itself, at its place and in its mode (appending where the
// shell opened it so), never reopened or replaced. An existing named pipe or
// character device, reached as a save reaches it, is written in place as a
// stream (a pipe waits for its reader). Anything else is saved atomically
// and owner-only by WriteFileAtomically, which refuses other special files.
void WriteList(const std::optional<std::string>& outputPath, const FileContent& produce);

} // namespace zorvane::cli
