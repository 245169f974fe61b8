#include "cli/OutputTarget.h"

#include "cli/Failures.h"
#include "core/Errors.h"

#include <cerrno>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorvane::cli {

namespace {

struct DescriptorName {
    std::string_view path;
    int descriptor;
};

// Names a script may give for a descriptor it already opened. Reopening one
// would lose what the shell chose: its place, its append mode, or the pipe
// itself, which has no name to reopen.
constexpr DescriptorName kDescriptorNames[] = {
    {"-", STDOUT_FILENO},
    {"/dev/stdout", STDOUT_FILENO},
    {"/dev/fd/1", STDOUT_FILENO},
    {"/proc/self/fd/1", STDOUT_FILENO},
    {"/dev/stderr", STDERR_FILENO},
    {"/dev/fd/2", STDERR_FILENO},
    {"/proc/self/fd/2", STDERR_FILENO},
};

std::optional<int> DescriptorNamed(std::string_view path) {
    for (const DescriptorName& name : kDescriptorNames) {
        if (name.path == path) {
            return name.descriptor;
        }
    }
    return std::nullopt;
}

// A closed pipe ends the run quietly; any other refusal is the failure
// given, with the system's reason for errno last.
[[noreturn]] void FailWriting(const Failure& failure) {
    if (errno == EPIPE) {
        throw OutputClosed{};
    }
    Failure withReason = failure;
    withReason.arguments.push_back(SystemReason(errno));
    throw withReason;
}

void WriteToStream(int descriptor, std::string_view bytes, const Failure& failure) {
    if (!WriteAll(descriptor, bytes)) {
        FailWriting(failure);
    }
}

void WriteToDescriptor(int descriptor, const std::string& shownPath, const FileContent& produce) {
    const Failure failure = descriptor == STDOUT_FILENO
                                ? Failure{Message::CannotWriteOutput, {}}
                                : Failure{Message::CannotWriteStream, {shownPath}};
    produce([&](std::string_view bytes) { WriteToStream(descriptor, bytes, failure); });
}

// A named pipe or device, written in place as the list is made: it has no
// previous content that an atomic save would keep. Closing reports what a
// device could only say at the end.
void WriteToOpenStream(FileDescriptor stream, const std::string& path, const FileContent& produce) {
    const Failure failure{Message::CannotWriteStream, {path}};
    produce([&](std::string_view bytes) { WriteToStream(stream.get(), bytes, failure); });
    // After EINTR Linux has closed the descriptor all the same.
    if (stream.Close() != 0 && errno != EINTR) {
        FailWriting(failure);
    }
}

} // namespace

void WriteToStandardOutput(std::string_view bytes) {
    WriteToStream(STDOUT_FILENO, bytes, Failure{Message::CannotWriteOutput, {}});
}

void WriteList(const std::optional<std::string>& outputPath, const FileContent& produce) {
    if (!outputPath) {
        produce(WriteToStandardOutput);
        return;
    }
    if (const std::optional<int> descriptor = DescriptorNamed(*outputPath)) {
        WriteToDescriptor(*descriptor, *outputPath, produce);
        return;
    }
    if (std::optional<FileDescriptor> stream = OpenStreamTarget(*outputPath)) {
        WriteToOpenStream(std::move(*stream), *outputPath, produce);
        return;
    }
    WriteFileAtomically(*outputPath, produce);
}

} // namespace zorvane::cli
