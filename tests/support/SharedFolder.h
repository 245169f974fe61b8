#pragma once
// A shared sticky folder like /tmp, where another real user (nobody) places
// links, beside a private folder of the user under test; and the kernel's
// own rule for such links (fs.protected_symlinks) switched off and on.

#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>

namespace zorvane::test {

// Only root can act as a second user.
inline bool CanActAsAnotherUser() {
    return ::geteuid() == 0;
}

class SharedFolder {
public:
    SharedFolder() : shared_(temp_.Path() / "shared"), home_(temp_.Path() / "home") {
        namespace fs = std::filesystem;
        fs::permissions(temp_.Path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(shared_);
        fs::permissions(shared_, fs::perms::all | fs::perms::sticky_bit);
        fs::create_directory(home_);
        fs::permissions(home_, fs::perms::owner_all);
    }

    // World-writable and sticky, owned by the user under test.
    const std::filesystem::path& Shared() const { return shared_; }
    // Only the user under test may enter.
    const std::filesystem::path& Home() const { return home_; }

    // A link named name in the shared folder, made by the other user.
    std::filesystem::path PlaceLinkAsAnotherUser(const std::string& name,
                                                 const std::filesystem::path& target) const {
        const std::filesystem::path link = shared_ / name;
        const OrdinaryUser other;
        std::error_code error;
        std::filesystem::create_symlink(target, link, error);
        EXPECT_FALSE(error) << error.message();
        return link;
    }

private:
    TempFolder temp_;
    std::filesystem::path shared_;
    std::filesystem::path home_;
};

// Writes fs.protected_symlinks; false where the process may not.
inline bool SetKernelLinkRule(int value) {
    std::ofstream out("/proc/sys/fs/protected_symlinks");
    out << value << '\n';
    out.flush();
    return static_cast<bool>(out);
}

// Runs body with the kernel's link rule off and then on, and puts the setting
// back whatever happens; where it cannot be changed, once with the setting as
// it is.
inline void ForEachKernelLinkRule(const std::function<void()>& body) {
    int original = -1;
    std::ifstream("/proc/sys/fs/protected_symlinks") >> original;
    struct PutBack {
        int value;
        ~PutBack() {
            if (value >= 0) {
                SetKernelLinkRule(value);
            }
        }
    } putBack{original};
    for (const int value : {0, 1}) {
        if (!SetKernelLinkRule(value)) {
            std::cout << "fs.protected_symlinks cannot be set here; it stays " << original << '\n';
            body();
            return;
        }
        SCOPED_TRACE("fs.protected_symlinks = " + std::to_string(value));
        body();
    }
}

} // namespace zorvane::test
