/*
 * Names a save's temporary files, marks them as in use with flock, and clears away those whose
 * save died. A lock goes when the last descriptor of its open file closes, so a matching file that
 * can still be locked has no running writer. RemoveLeftovers locks the folder, lists the matching
 * names, then tests and unlinks them one by one.
 */
#include "core/TemporaryFiles.h"

#include "core/RandomSource.h"

#include <algorithm>
#include <array>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>

namespace zorvane {

namespace {

constexpr std::string_view kPrefix = ".zorvane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 12;
constexpr std::string_view kAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Removes the temporary file name in folder when a killed save left it: the
// user's own regular file that no running save holds locked, still the same
// file once the lock is taken.
void RemoveIfLeftOver(int folder, const char* name) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a pipe or device under this name
    // from stalling the open.
    FileDescriptor file(
        ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    // The name may have passed to another file between the open and the lock, so it is removed
    // only while device and inode still match the locked file.
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlinkat(folder, name, 0);
    }
}

std::vector<std::string> TemporaryNamesIn(int listing) {
    std::vector<std::string> names;
    DIR* const entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (IsTemporaryName(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(entries);
    return names;
}

} // namespace

std::string TemporaryName() {
    std::array<unsigned char, kRandomLength> random{};
    FillFromKernel(random.data(), random.size());
    std::string name(kPrefix);
    for (const unsigned char byte : random) {
        // For example, byte 200 gives 200 % 62 = 14, the letter o.
        name.push_back(kAlphabet[byte % kAlphabet.size()]);
    }
    return name.append(kSuffix);
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string_view random = name.substr(kPrefix.size(), kRandomLength);
    return std::all_of(random.begin(), random.end(), [](char letter) {
        return kAlphabet.find(letter) != std::string_view::npos;
    });
}

FileDescriptor HoldWhileWriting(int fd) {
    ::flock(fd, LOCK_EX | LOCK_NB);
    return FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

void RemoveLeftovers(int folder) {
    // Opening the folder anew gives a lock of its own, which conflicts even with a shared lock
    // held through the caller's descriptor.
    FileDescriptor handle(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.valid() || ::flock(handle.get(), LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    // closedir closes the descriptor it was given, so the listing gets a duplicate and handle
    // keeps the folder locked until the return.
    const int listing = ::fcntl(handle.get(), F_DUPFD_CLOEXEC, 0);
    if (listing < 0) {
        return;
    }
    for (const std::string& name : TemporaryNamesIn(listing)) {
        RemoveIfLeftOver(handle.get(), name.c_str());
    }
}

} // namespace zorvane
