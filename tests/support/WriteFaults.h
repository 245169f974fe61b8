#pragma once
// The ways writing a file can fail, each with its cause and how the user
// removes it. The core's writers and the windows' commands meet the same table.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace zorvane::test {

// Files cannot grow past this, as on a full disk; everything written in the
// fault tests is larger.
inline constexpr rlim_t kFileSizeLimit = 4096;

inline void SetFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
}

// While it lives, SIGXFSZ is ignored, as the program does, so a write past
// the file size limit fails with EFBIG instead of ending the process; the
// limit and the handler are put back at its end.
class FileSizeFaults {
public:
    FileSizeFaults() : savedHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
    }
    ~FileSizeFaults() {
        ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeFaults(const FileSizeFaults&) = delete;
    FileSizeFaults& operator=(const FileSizeFaults&) = delete;

private:
    void (*savedHandler_)(int);
    rlimit savedLimit_{};
};

// A cause that makes writing target, in folder, fail.
struct WriteFault {
    const char* name;
    std::string reason; // what the error says after the file's name
    void (*cause)(const std::filesystem::path& folder, const std::filesystem::path& target);
    void (*remove)(const std::filesystem::path& folder, const std::filesystem::path& target);
};

inline const std::array<WriteFault, 4>& WriteFaults() {
    namespace fs = std::filesystem;
    static const std::array<WriteFault, 4> faults = {{
        {"no space left (file size limit)", std::strerror(EFBIG),
         [](const fs::path&, const fs::path&) { SetFileSizeLimit(kFileSizeLimit); },
         [](const fs::path&, const fs::path&) { SetFileSizeLimit(RLIM_INFINITY); }},
        {"file not writable", std::strerror(EACCES),
         [](const fs::path&, const fs::path& target) {
             fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
         },
         [](const fs::path&, const fs::path& target) {
             fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
         }},
        // The file could be written in place, but a save replaces it.
        {"read-only folder",
         "Permission denied: the folder must be writable, because saving replaces the file "
         "rather than writing into it",
         [](const fs::path& folder, const fs::path&) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const fs::path& folder, const fs::path&) {
             fs::permissions(folder, fs::perms::owner_all);
         }},
        {"target is a folder", std::strerror(EISDIR),
         [](const fs::path&, const fs::path& target) {
             fs::remove(target);
             fs::create_directory(target);
             WriteBytes((target / "kept.txt").string(), "a file of the user's\n");
         },
         [](const fs::path&, const fs::path& target) { fs::remove_all(target); }},
    }};
    return faults;
}

} // namespace zorvane::test
