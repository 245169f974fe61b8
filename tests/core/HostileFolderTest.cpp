// Folders that another user changes while a save runs, targets that are no
// files, locks held for ever and saves ended by a signal: a save lands where
// it was sent or nowhere, waits for nobody and leaves no secret behind.

#include "tests/support/ErrorTexts.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SharedFolder.h"
#include "tests/support/TempFolder.h"

#include "core/AtomicWrite.h"
#include "core/Errors.h"
#include "tests/support/AtomicWriteHooks.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvane {
namespace {

namespace fs = std::filesystem;
using test::FailureOf;
using test::TempFolder;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string CreateError(const fs::path& path, const std::string& reason) {
    return "Cannot create file \"" + path.string() + "\". " + reason;
}

// Saves go through a named temporary file, as on file systems without unnamed files.
class NamedTemporaries {
public:
    explicit NamedTemporaries(bool named) {
        if (named) {
            AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
                errno = EOPNOTSUPP;
                return -1;
            };
        }
    }
    ~NamedTemporaries() { AtomicWriteHooksForTesting() = {}; }
    NamedTemporaries(const NamedTemporaries&) = delete;
    NamedTemporaries& operator=(const NamedTemporaries&) = delete;
};

// Every ".zorvane-" entry under folder, at any depth.
std::vector<std::string> TemporariesUnder(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        if (entry.path().filename().string().starts_with(".zorvane-")) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// A forked child that the test ends; it runs body and then waits to be killed.
class Child {
public:
    explicit Child(const std::function<void()>& body) {
        int ready[2];
        if (::pipe(ready) != 0) {
            std::abort();
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            body();
            ::_exit(0);
        }
        ::close(ready[1]);
        readyPipe_ = ready[0];
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits until the child has closed its end of the ready pipe (or died).
    void AwaitReady() const {
        char byte = 0;
        while (::read(readyPipe_, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    // The status of the child once signal has ended it.
    int EndWith(int signalNumber) {
        ::kill(pid_, signalNumber);
        return Wait();
    }
    // The status of the child once it has ended by itself.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    void Stop() {
        if (pid_ > 0) {
            EndWith(SIGKILL);
        }
        if (readyPipe_ >= 0) {
            ::close(readyPipe_);
            readyPipe_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int readyPipe_ = -1;
};

// Acts as nobody for the rest of a child's life.
void BecomeNobody() {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(test::kNobody, test::kNobody, test::kNobody) ||
        ::setresuid(test::kNobody, test::kNobody, test::kNobody) != 0) {
        ::_exit(2);
    }
}

// ---- A folder swapped for a link while the user saves into it ----

// Another user keeps exchanging a folder of theirs, team/theirs, with their
// link to the user's private folder. Each save lands in their folder or is
// refused; none lands in the user's folder and none leaves a temporary file,
// whatever the kernel's link rule and on both ways of writing.
TEST(FolderSwapRaceTest, SavesLandInTheChosenFolderOrAreRefused) {
    if (!test::CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    constexpr int kSaves = 200;
    test::ForEachKernelLinkRule([&] {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
            const NamedTemporaries way(named);
            TempFolder temp;
            fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::others_exec);
            const fs::path victim = temp.Path() / "victim";
            fs::create_directory(victim);
            const fs::path team = temp.Path() / "team";
            fs::create_directory(team);
            fs::permissions(team, fs::perms::all);
            const fs::path theirs = team / "theirs";
            const fs::path swap = team / "swap";
            Child swapper([&] {
                BecomeNobody();
                ::mkdir(theirs.c_str(), 0777);
                ::chmod(theirs.c_str(), 0777);
                if (::symlink(victim.c_str(), swap.c_str()) != 0) {
                    ::_exit(3);
                }
                for (;;) {
                    ::renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE);
                }
            });
            while (!fs::exists(fs::symlink_status(swap))) {
                ::usleep(1000);
            }
            int landed = 0;
            int refused = 0;
            for (int save = 0; save < kSaves; ++save) {
                try {
                    WriteFileAtomically((theirs / "list.txt").string(), "secret");
                    ++landed;
                } catch (const FileCreateError&) {
                    ++refused;
                }
            }
            swapper.Stop();
            std::cout << (named ? "named" : "unnamed") << ": " << landed << " saves landed in "
                      << "the other user's folder, " << refused << " refused\n";
            std::vector<std::string> inVictim;
            for (const auto& entry : fs::directory_iterator(victim)) {
                inVictim.push_back(entry.path().filename().string());
            }
            EXPECT_TRUE(inVictim.empty())
                << inVictim.size() << " files landed in the user's folder";
            EXPECT_TRUE(TemporariesUnder(temp.Path()).empty());
            EXPECT_EQ(landed + refused, kSaves);
        }
    });
}

// ---- Targets that are no files ----

std::string SpecialFileReason() {
    return RefusalReason(FileRefusal::SpecialFile);
}

// A pipe, a device (through the user's own link) or a socket where the list
// would go is never replaced by a file; OpenStreamTarget hands the pipe and
// the character device out for writing instead, and nothing else.
TEST(SpecialTargetTest, PipesDevicesAndSocketsAreRefusedAndStreamsOpened) {
    TempFolder temp;
    const fs::path fifo = temp.Path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = temp.Path() / "null.txt";
    fs::create_symlink("/dev/null", device);
    const fs::path socketPath = temp.Path() / "socket.txt";
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<fs::path> refused = {fifo, device, socketPath};
    const fs::path block = temp.Path() / "block.txt";
    if (::mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0) {
        refused.push_back(block);
    }

    ::alarm(20); // a save that waits for a reader fails the test instead of hanging it
    for (const fs::path& path : refused) {
        SCOPED_TRACE(path.string());
        const fs::file_type before = fs::status(path).type();
        EXPECT_EQ(FailureOf([&] { WriteFileAtomically(path.string(), "secret"); }),
                  CreateError(path, SpecialFileReason()));
        EXPECT_EQ(fs::status(path).type(), before);
    }
    ::alarm(0);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(refused.size()));

    // A reader waits on the pipe, as a shell's reader would.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    for (const fs::path& path : {fifo, device}) {
        SCOPED_TRACE(path.string());
        std::optional<FileDescriptor> stream = OpenStreamTarget(path.string());
        ASSERT_TRUE(stream.has_value());
        EXPECT_EQ(::fcntl(stream->get(), F_GETFL) & O_ACCMODE, O_WRONLY);
        EXPECT_TRUE(WriteAll(stream->get(), "through the stream\n"));
    }
    char received[64] = {};
    EXPECT_EQ(::read(reader, received, sizeof received - 1), 19);
    EXPECT_STREQ(received, "through the stream\n");
    ::close(reader);

    WriteBytes(temp.Path() / "regular.txt", "old");
    EXPECT_FALSE(OpenStreamTarget((temp.Path() / "regular.txt").string()).has_value());
    EXPECT_FALSE(OpenStreamTarget((temp.Path() / "missing.txt").string()).has_value());
    EXPECT_FALSE(OpenStreamTarget(socketPath.string()).has_value());
    ::close(socketFd);
}

// ---- Names the system would refuse without saying why ----

// A trailing slash names a folder, never a file called name; another user's
// file in a sticky folder is refused with the reason, before a byte is
// written.
TEST(RefusedTargetTest, TrailingSlashAndAnotherUsersFileInAStickyFolder) {
    TempFolder temp;
    WriteBytes(temp.Path() / "file.txt", "old");
    const std::vector<std::pair<std::string, int>> slashes = {
        {temp.Path().string() + "/new.txt/", EISDIR},
        {temp.Path().string() + "/file.txt/", ENOTDIR},
    };
    for (const auto& [path, error] : slashes) {
        EXPECT_EQ(FailureOf([&] { WriteFileAtomically(path, "secret"); }),
                  CreateError(path, std::strerror(error)));
    }
    EXPECT_FALSE(fs::exists(temp.Path() / "new.txt"));
    EXPECT_EQ(ReadBytes(temp.Path() / "file.txt"), "old");

    if (!test::CanActAsAnotherUser()) {
        return;
    }
    fs::permissions(temp.Path(), fs::perms::all | fs::perms::sticky_bit);
    const fs::path others = temp.Path() / "others.txt";
    WriteBytes(others, "root's");
    fs::permissions(others, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read |
                                fs::perms::others_write);
    std::string failure;
    {
        const test::OrdinaryUser user;
        failure = FailureOf([&] { WriteFileAtomically(others.string(), "secret"); });
    }
    EXPECT_EQ(failure,
              CreateError(others, RefusalReason(FileRefusal::AnotherUsersFileInStickyFolder)));
    EXPECT_EQ(ReadBytes(others), "root's");
    EXPECT_TRUE(TemporariesUnder(temp.Path()).empty());
}

// ---- Locks held by others ----

// Another process holds the folder locked for good: the save does not wait
// for it, on either way of writing.
TEST(HeldLockTest, AFolderLockedByAnotherProcessDoesNotHoldTheSaveUp) {
    TempFolder temp;
    Child holder([&] {
        const int folder = ::open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::flock(folder, LOCK_EX) != 0) {
            ::_exit(2);
        }
        for (;;) {
            ::pause();
        }
    });
    const int probe = ::open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (::flock(probe, LOCK_SH | LOCK_NB) == 0) {
        ::flock(probe, LOCK_UN);
        ::usleep(1000);
    }
    ::close(probe);
    ::alarm(20);
    for (const bool named : {false, true}) {
        const NamedTemporaries way(named);
        WriteFileAtomically((temp.Path() / "list.txt").string(), named ? "named" : "unnamed");
    }
    ::alarm(0);
    EXPECT_EQ(ReadBytes(temp.Path() / "list.txt"), "named");
    EXPECT_TRUE(TemporariesUnder(temp.Path()).empty());
}

// ---- Saves ended by a signal ----

bool EndedBy(int status, int signalNumber) {
    return WIFSIGNALED(status) && WTERMSIG(status) == signalNumber;
}

constexpr std::array<int, 3> kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// Between the unnamed file getting its name and the rename, the name holds
// the whole list: an ending signal removes it, and the signal still ends the
// program as it would have.
TEST(EndingSignalTest, ASignalBetweenNamingAndRenameLeavesNoTemporaryFile) {
    for (const int signalNumber : kEndingSignals) {
        SCOPED_TRACE(::strsignal(signalNumber));
        TempFolder temp;
        const fs::path target = temp.Path() / "list.txt";
        WriteBytes(target, "previous");
        Child saver([&] {
            AtomicWriteHooksForTesting().beforeRename = [signalNumber](const std::string&) {
                ::raise(signalNumber);
            };
            WriteFileAtomically(target.string(), "the whole list");
        });
        EXPECT_TRUE(EndedBy(saver.Wait(), signalNumber));
        EXPECT_TRUE(TemporariesUnder(temp.Path()).empty());
        EXPECT_EQ(ReadBytes(target), "previous");
    }
}

// A folder mounted again through bindfs: a FUSE file system.
class BindfsMount {
public:
    explicit BindfsMount(const fs::path& base) : source_(base / "source"), mount_(base / "mount") {
        fs::create_directory(source_);
        fs::create_directory(mount_);
        mounted_ = Run("bindfs '" + source_.string() + "' '" + mount_.string() + "'");
    }
    ~BindfsMount() {
        if (mounted_ && !Run("fusermount3 -u '" + mount_.string() + "'")) {
            Run("umount '" + mount_.string() + "'");
        }
    }
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;

    bool Mounted() const { return mounted_; }
    const fs::path& Source() const { return source_; }
    const fs::path& Mount() const { return mount_; }

private:
    static bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }
    fs::path source_;
    fs::path mount_;
    bool mounted_ = false;
};

// Whether the file system of folder makes unnamed files.
bool HasUnnamedFiles(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// On FUSE the save takes a named temporary file; a save ended by SIGINT,
// SIGTERM or SIGHUP while it writes (its content comes from a pipe that
// stalls) leaves the previous file and no temporary file.
TEST(FuseSaveTest, SavesThereAndAnEndingSignalLeavesNoTemporaryFile) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        GTEST_SKIP() << "no /dev/fuse here, so nothing can be mounted through FUSE";
    }
    TempFolder temp;
    const BindfsMount fuse(temp.Path());
    ASSERT_TRUE(fuse.Mounted()) << "bindfs could not mount " << fuse.Mount();
    const bool unnamed = HasUnnamedFiles(fuse.Mount());
    if (unnamed) {
        std::cout << "this kernel's FUSE makes unnamed files; the named way is forced\n";
    }
    const NamedTemporaries way(unnamed);
    const fs::path target = fuse.Mount() / "list.txt";
    WriteFileAtomically(target.string(), "previous");
    EXPECT_EQ(ReadBytes(target), "previous");
    EXPECT_TRUE(TemporariesUnder(fuse.Source()).empty());

    for (const int signalNumber : kEndingSignals) {
        SCOPED_TRACE(::strsignal(signalNumber));
        int feed[2];
        ASSERT_EQ(::pipe(feed), 0);
        Child saver([&] {
            ::close(feed[1]);
            WriteFileAtomically(target.string(), [&](const FileChunkWriter& write) {
                char buffer[4096];
                ssize_t got = 0;
                while ((got = ::read(feed[0], buffer, sizeof buffer)) > 0) {
                    write(std::string_view(buffer, static_cast<std::size_t>(got)));
                }
            });
        });
        ::close(feed[0]);
        ASSERT_TRUE(WriteAll(feed[1], "half a list\n"));
        for (int wait = 0; wait < 10000 && TemporariesUnder(fuse.Source()).empty(); ++wait) {
            ::usleep(1000);
        }
        ASSERT_FALSE(TemporariesUnder(fuse.Source()).empty()) << "the save did not start";
        EXPECT_TRUE(EndedBy(saver.EndWith(signalNumber), signalNumber));
        ::close(feed[1]);
        EXPECT_TRUE(TemporariesUnder(fuse.Source()).empty());
        EXPECT_EQ(ReadBytes(target), "previous");
    }
}

} // namespace
} // namespace zorvane
