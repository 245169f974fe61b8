#pragma once
// Acting as an ordinary user. Root passes every permission check, so while a
// permission fault is met the process acts as nobody: real and effective IDs
// both, since the core asks access(2), which checks the real one, and without
// root's supplementary groups. Root stays the saved ID to return to, and
// glibc changes the IDs of every thread, so a save's worker acts as nobody
// too. Outside root nothing changes. The switch is made in place, not in a
// forked child, because the windows under test live in this process.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <unistd.h>
#include <vector>

namespace zorvane::test {

inline constexpr uid_t kNobody = 65534;

class OrdinaryUser {
public:
    // user: nobody, or an ID of no user the system knows.
    explicit OrdinaryUser(uid_t user = kNobody) : wasRoot_(::geteuid() == 0) {
        if (!wasRoot_) {
            return;
        }
        groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        Require(::getgroups(static_cast<int>(groups_.size()), groups_.data()) >= 0);
        Require(::setgroups(0, nullptr) == 0 && ::setresgid(user, user, 0) == 0 &&
                ::setresuid(user, user, 0) == 0);
    }
    ~OrdinaryUser() {
        if (wasRoot_) {
            Require(::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0 &&
                    ::setgroups(groups_.size(), groups_.data()) == 0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    // Going on as the wrong user would make every later result meaningless.
    static void Require(bool changed) {
        if (!changed) {
            std::perror("changing the user of the test");
            std::abort();
        }
    }
    bool wasRoot_;
    std::vector<gid_t> groups_;
};

// Makes path belong to the ordinary user, who can then change it.
inline void HandOver(const std::filesystem::path& path) {
    if (::geteuid() == 0 && ::chown(path.c_str(), kNobody, kNobody) != 0) {
        ADD_FAILURE() << "chown: " << std::strerror(errno);
    }
}

// A fresh folder name inside base that the ordinary user owns; base must let
// others through.
inline std::filesystem::path MakeUserFolder(const std::filesystem::path& base,
                                            const std::string& name) {
    const std::filesystem::path folder = base / name;
    std::filesystem::create_directory(folder);
    HandOver(folder);
    return folder;
}

} // namespace zorvane::test
