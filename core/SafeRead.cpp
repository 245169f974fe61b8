#include "core/SafeRead.h"

#include "core/Errors.h"
#include "core/MappedBytes.h"
#include "core/PathWalk.h"
#include "core/SecretWipe.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zorvane {

namespace {

[[noreturn]] void FailOpen(const std::string& path, const std::string& reason) {
    throw FileOpenError(path, reason);
}

[[noreturn]] void Refuse(const std::string& path, FileRefusal refusal,
                         const std::string& argument = {}) {
    throw FileOpenError(path, refusal, argument);
}

// Refuses a file that is not a regular one; a folder gets the system's text.
[[noreturn]] void RefuseType(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) {
        FailOpen(path, SystemReason(EISDIR));
    }
    if (S_ISFIFO(mode)) {
        Refuse(path, FileRefusal::NamedPipe);
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        Refuse(path, FileRefusal::Device);
    }
    if (S_ISSOCK(mode)) {
        Refuse(path, FileRefusal::Socket);
    }
    Refuse(path, FileRefusal::NotRegularFile);
}

[[noreturn]] void RefuseTooLarge(const std::string& path) {
    Refuse(path, FileRefusal::TooLarge, std::to_string(kMaxReadFileBytes / (1024 * 1024)));
}

// Makes text size bytes long; the block it leaves is wiped, not just freed.
void GrowWiping(std::string& text, std::size_t size) {
    std::string grown(size, '\0');
    text.copy(grown.data(), text.size());
    WipeString(text);
    text = std::move(grown);
}

// The rest of a file, read straight into the result, one byte beyond the
// expected size so that the end shows without growing: no second copy of the
// bytes, not even on the stack.
std::string ReadToEnd(FileReader& file) {
    std::string bytes;
    bytes.reserve(file.Size() + 1);
    AskForHugePages(bytes.data(), bytes.capacity());
    bytes.resize(file.Size() + 1);
    try {
        std::size_t filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file grew, or its size was not known (0 for many kernel files).
                constexpr std::size_t kLeastGrowth = 65536;
                const std::size_t wanted = bytes.size() + std::max(bytes.size(), kLeastGrowth);
                GrowWiping(bytes, std::min<std::size_t>(wanted, kMaxReadFileBytes + 1));
            }
            const std::size_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
            if (got == 0) {
                break;
            }
            filled += got;
        }
        bytes.resize(filled);
    } catch (...) {
        WipeString(bytes); // whatever was read goes when reading fails part way
        throw;
    }
    return bytes;
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::optional<FileReader> file = FileReader::Open(path);
    if (!file) {
        return std::nullopt;
    }
    return ReadToEnd(*file);
}

FileReader::FileReader(FileDescriptor file, std::string path, std::uint64_t size)
    : file_(std::move(file)), path_(std::move(path)), size_(size) {}

std::optional<FileReader> FileReader::Open(const std::string& path) {
    const ReachedPath reached = WalkPath(path, LinkUse::Read, LastLink::Follow);
    if (reached.refusal != FileRefusal::None) {
        Refuse(path, reached.refusal, reached.linkOwner);
    }
    // A missing folder on the way means no file, as a missing last name does.
    if (reached.error == ENOENT || (reached.error == 0 && !reached.Exists())) {
        return std::nullopt;
    }
    if (reached.error != 0) {
        FailOpen(path, SystemReason(reached.error));
    }
    if (reached.trailingSlash && !S_ISDIR(reached.info.st_mode)) {
        FailOpen(path, SystemReason(ENOTDIR));
    }
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait forever.
    // O_NOFOLLOW: the walk followed every link it allows; one swapped in since is not.
    FileDescriptor file(::openat(reached.folder.get(), reached.name.c_str(),
                                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    if (!file.valid()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        // A socket cannot be opened at all; the system's text (ENXIO) would not say why.
        if (errno == ENXIO) {
            RefuseType(path, reached.info.st_mode);
        }
        FailOpen(path, SystemReason(errno));
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        FailOpen(path, SystemReason(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        RefuseType(path, info.st_mode);
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxReadFileBytes) {
        RefuseTooLarge(path);
    }
    return FileReader(std::move(file), path, static_cast<std::uint64_t>(info.st_size));
}

std::size_t FileReader::Read(char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(file_.get(), into, room);
        if (got >= 0) {
            readSoFar_ += static_cast<std::uint64_t>(got);
            // A file that grows while it is read stops at the limit all the same.
            if (readSoFar_ > kMaxReadFileBytes) {
                RefuseTooLarge(path_);
            }
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            FailOpen(path_, SystemReason(errno));
        }
    }
}

} // namespace zorvane
