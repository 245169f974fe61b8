// Files that are not what they seem, saves through links, and saves killed
// half way: nothing blocks, nothing balloons, and no secret is left behind.

#include "tests/support/ErrorTexts.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/SharedFolder.h"
#include "tests/support/TempFolder.h"

#include "core/AtomicWrite.h"
#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/MoveAside.h"
#include "core/PathWalk.h"
#include "core/SafeRead.h"
#include "tests/support/AtomicWriteHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/mman.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

namespace fs = std::filesystem;
using test::Describe;
using test::FailureOf;
using test::ReadBytes;
using test::Snapshot;
using test::TempFolder;
using test::WriteBytes;

std::string OpenErrorText(const std::string& path, const std::string& reason) {
    return "Cannot open file \"" + path + "\". " + reason;
}

// what() and the refusal's code; the windows and the command-line tool word the code.
std::pair<std::string, FileRefusal> ReadError(const std::string& path) {
    try {
        ReadWholeFile(path);
    } catch (const FileOpenError& error) {
        return {error.what(), error.Refusal()};
    }
    return {"", FileRefusal::None};
}

// Saves then go through a named temporary file, as on file systems without unnamed files.
void RefuseUnnamedFiles() {
    AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
        errno = EOPNOTSUPP;
        return -1;
    };
}

// Restores the seams whatever a test did with them.
class HooksReset {
public:
    ~HooksReset() { AtomicWriteHooksForTesting() = {}; }
};

// ---- Reading ----

TEST(SafeReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder temp;
    const std::string fifo = temp.File("fifo.dic");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zeroLink = temp.File("zero.dic");
    fs::create_symlink("/dev/zero", zeroLink);
    const std::string randomLink = temp.File("urandom.dic");
    fs::create_symlink("/dev/urandom", randomLink);
    const std::string folder = temp.File("folder.dic");
    fs::create_directory(folder);
    const std::string socketPath = temp.File("socket.dic");
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Sparse: a byte past the limit costs no disk space.
    const std::string huge = temp.File("huge.dic");
    WriteBytes(huge, "");
    fs::resize_file(huge, kMaxReadFileBytes + 1);

    struct Case {
        std::string path;
        std::string reason;
        FileRefusal refusal;
    };
    const std::vector<Case> cases = {
        {fifo, "Is a named pipe, not a regular file", FileRefusal::NamedPipe},
        {zeroLink, "Is a device, not a regular file", FileRefusal::Device},
        {randomLink, "Is a device, not a regular file", FileRefusal::Device},
        {folder, std::strerror(EISDIR), FileRefusal::None},
        {socketPath, "Is a socket, not a regular file", FileRefusal::Socket},
        {huge, "File too large (the limit is 128 MiB)", FileRefusal::TooLarge},
    };
    // A read that blocks or never ends fails the test instead of hanging it.
    ::alarm(20);
    for (const auto& [path, reason, refusal] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadError(path), std::make_pair(OpenErrorText(path, reason), refusal));
        EXPECT_THROW(LoadWords(path), FileOpenError);
    }
    ::alarm(0);
    ::close(socketFd);
}

TEST(SafeReadTest, MissingFileMissingFolderAndDanglingLinkAreAbsent) {
    TempFolder temp;
    fs::create_symlink(temp.File("nowhere"), temp.File("dangling.dic"));
    fs::create_symlink(temp.File("no-folder/zorvane.dic"), temp.File("into-nothing.dic"));
    EXPECT_FALSE(ReadWholeFile(temp.File("missing.dic")).has_value());
    // A user's first start: the data folder is made by the first save.
    EXPECT_FALSE(ReadWholeFile(temp.File("no-folder/zorvane/zorvane.dic")).has_value());
    EXPECT_FALSE(ReadWholeFile(temp.File("dangling.dic")).has_value());
    EXPECT_FALSE(ReadWholeFile(temp.File("into-nothing.dic")).has_value());
}

// Kernel files call themselves regular but state their size as 0: reading
// must grow past the size it was told, here more than once, and end cleanly.
TEST(SafeReadTest, KernelFileOfUnstatedSizeIsReadWhole) {
    // Pages of alternating protection cannot merge: one line of the process's
    // map each, enough for a map far beyond the first growth.
    constexpr int kRegions = 4000;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* const block =
        ::mmap(nullptr, kRegions * page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    for (int region = 1; region < kRegions; region += 2) {
        ::mprotect(static_cast<char*>(block) + static_cast<std::size_t>(region) * page, page,
                   PROT_NONE);
    }
    const std::optional<std::string> maps = ReadWholeFile("/proc/self/maps");
    ::munmap(block, kRegions * page);
    ASSERT_TRUE(maps.has_value());
    EXPECT_GT(maps->size(), std::size_t{65536} * 2);
    EXPECT_GE(std::count(maps->begin(), maps->end(), '\n'), kRegions);
    EXPECT_TRUE(maps->ends_with("\n"));
    EXPECT_EQ(maps->find('\0'), std::string::npos);
}

TEST(SafeReadTest, LinkToARegularFileIsRead) {
    TempFolder temp;
    WriteBytes(temp.File("words.dic"), "one\r\ntwo\r\n");
    fs::create_symlink("words.dic", temp.File("link.dic"));
    EXPECT_EQ(LoadWords(temp.File("link.dic")), (WordList{"one", "two"}));
}

// UTF-8 lines of a file partly in Windows-1252 come back byte for byte after a
// save; the other lines are converted once and then stay.
TEST(SafeReadTest, MixedEncodingsSurviveLoadAndSave) {
    TempFolder temp;
    const std::string path = temp.File("mixed.dic");
    WriteBytes(path, "caf\xC3\xA9\r\nna\xEFve\r\n");
    SaveWords(path, *LoadWords(path));
    EXPECT_EQ(ReadBytes(path), "caf\xC3\xA9\r\nna\xC3\xAFve\r\n");
    SaveWords(path, *LoadWords(path));
    EXPECT_EQ(ReadBytes(path), "caf\xC3\xA9\r\nna\xC3\xAFve\r\n");
}

// ---- Saving through links ----

struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link name, its target
    std::string written;                                    // the file that gets the bytes
};

TEST(LinkSaveTest, WritesTheFinalTargetAndKeepsEveryLink) {
    const std::vector<LinkCase> cases = {
        {"absolute", {{"save.txt", "@/real.txt"}}, "real.txt"},
        {"relative", {{"save.txt", "real.txt"}}, "real.txt"},
        {"chained through a folder",
         {{"save.txt", "sub/hop.txt"}, {"sub/hop.txt", "../sub/../real.txt"}},
         "real.txt"},
        {"dangling", {{"save.txt", "sub/new.txt"}}, "sub/new.txt"},
    };
    for (const auto& linkCase : cases) {
        SCOPED_TRACE(linkCase.name);
        TempFolder temp;
        fs::create_directory(temp.Path() / "sub");
        WriteBytes(temp.File("real.txt"), "old");
        fs::permissions(temp.File("real.txt"), fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
        for (const auto& [name, target] : linkCase.links) {
            // "@" stands for the temporary folder, for absolute targets.
            const std::string resolved =
                target.starts_with('@') ? temp.Path().string() + target.substr(1) : target;
            fs::create_symlink(resolved, temp.Path() / name);
        }

        WriteFileAtomically(temp.File("save.txt"), "new bytes");

        const fs::path written = temp.Path() / linkCase.written;
        EXPECT_EQ(ReadBytes(written.string()), "new bytes");
        EXPECT_EQ(fs::status(written).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& [name, target] : linkCase.links) {
            EXPECT_TRUE(fs::is_symlink(temp.Path() / name)) << name << " is no longer a link";
        }
        // Nothing but the links, the folder and the two possible targets.
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".zorvane-"))
                << "temporary file left: " << entry.path();
        }
    }
}

TEST(LinkSaveTest, ALinkLoopIsACreateErrorWithItsReasonAndChangesNothing) {
    TempFolder temp;
    fs::create_symlink("b.txt", temp.File("a.txt"));
    fs::create_symlink("a.txt", temp.File("b.txt"));
    try {
        WriteFileAtomically(temp.File("a.txt"), "secret");
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + temp.File("a.txt") + "\". " + std::strerror(ELOOP));
    }
    EXPECT_EQ(fs::read_symlink(temp.File("a.txt")), "b.txt");
    EXPECT_EQ(fs::read_symlink(temp.File("b.txt")), "a.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
}

TEST(LinkSaveTest, FortyLinksAreFollowedAndOneMoreIsALoop) {
    TempFolder temp;
    WriteBytes(temp.File("end"), "old");
    for (int i = 0; i < 41; ++i) {
        const std::string target = i == 0 ? "end" : "l" + std::to_string(i - 1);
        fs::create_symlink(target, temp.File("l" + std::to_string(i)));
    }
    EXPECT_EQ(FinalLinkTarget(temp.File("l39")), temp.Path().string() + "/end");
    EXPECT_THROW(FinalLinkTarget(temp.File("l40")), FileCreateError);
}

// ---- Links another user placed in a shared folder ----

using test::SharedFolder;

const std::string kNotes = "the user's own notes\n";

// The user's notes, readable by all, in the folder only the user may enter.
fs::path NotesOf(const SharedFolder& folders) {
    const fs::path notes = folders.Home() / "notes.txt";
    WriteBytes(notes.string(), kNotes);
    fs::permissions(notes, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    return notes;
}

struct PlacedLink {
    const char* name;
    // Places the other user's links; returns the name the user saves to.
    std::function<fs::path(const SharedFolder&)> place;
};

const std::vector<PlacedLink>& PlacedLinks() {
    static const std::vector<PlacedLink> links = {
        {"to a file of the user",
         [](const SharedFolder& at) {
             return at.PlaceLinkAsAnotherUser("list.txt", at.Home() / "notes.txt");
         }},
        {"leading nowhere",
         [](const SharedFolder& at) {
             return at.PlaceLinkAsAnotherUser("list.txt", at.Home() / "new.txt");
         }},
        {"second in a chain that starts with the user's own",
         [](const SharedFolder& at) {
             at.PlaceLinkAsAnotherUser("theirs.txt", at.Home() / "notes.txt");
             fs::create_symlink("theirs.txt", at.Shared() / "mine.txt");
             return at.Shared() / "mine.txt";
         }},
        {"to the user's folder, on the way to the file",
         [](const SharedFolder& at) {
             return at.PlaceLinkAsAnotherUser("folder", at.Home()) / "notes.txt";
         }},
    };
    return links;
}

const std::string kSharedFolderReason =
    "Not following a link that another user placed in a shared folder";

// The reason a save gives for a link of the user nobody.
std::string NobodysLinkReason() {
    return "Not following a link that belongs to the user " + UserNameOf(test::kNobody) +
           ": only links of your own or of root are followed for writing, so nothing was written";
}

// The kernel refuses such links only where fs.protected_symlinks is set; the
// program refuses them either way, for writing, reading and moving aside.
TEST(SharedFolderLinkTest, AnotherUsersLinkIsRefusedAndNothingIsWritten) {
    if (!test::CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    struct Use {
        const char* name;
        std::function<void(const std::string&)> act;
        std::string failure; // before the path
        std::string reason;
    };
    const std::vector<Use> uses = {
        {"save", [](const std::string& path) { WriteFileAtomically(path, "secret"); },
         "Cannot create file", NobodysLinkReason()},
        {"dictionary save", [](const std::string& path) { SaveWords(path, {"secret"}); },
         "Cannot create file", NobodysLinkReason()},
        {"move aside", [](const std::string& path) { MoveAsideToFreeName(path, ".unreadable"); },
         "Cannot create file", NobodysLinkReason()},
        {"read", [](const std::string& path) { ReadWholeFile(path); }, "Cannot open file",
         kSharedFolderReason},
    };
    test::ForEachKernelLinkRule([&] {
        for (const PlacedLink& link : PlacedLinks()) {
            for (const Use& use : uses) {
                SCOPED_TRACE(std::string(link.name) + ", " + use.name);
                const SharedFolder folders;
                const fs::path notes = NotesOf(folders);
                const fs::path path = link.place(folders);
                const auto sharedBefore = Snapshot(folders.Shared());
                const auto homeBefore = Snapshot(folders.Home());

                EXPECT_EQ(FailureOf([&] { use.act(path.string()); }),
                          use.failure + " \"" + path.string() + "\". " + use.reason);
                EXPECT_TRUE(Snapshot(folders.Shared()) == sharedBefore);
                EXPECT_TRUE(Snapshot(folders.Home()) == homeBefore);
                EXPECT_EQ(fs::status(notes).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
            }
        }
    });
}

TEST(SharedFolderLinkTest, FolderOnTheWayToAFileMovedAsideIsReachedByTheSameRule) {
    if (!test::CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    const SharedFolder folders;
    const fs::path notes = NotesOf(folders);
    const fs::path path = folders.PlaceLinkAsAnotherUser("folder", folders.Home()) / "notes.txt";
    EXPECT_THROW(MoveAsideToFreeName(path.string(), ".unreadable"), FileCreateError);
    EXPECT_EQ(ReadBytes(notes.string()), kNotes);
    EXPECT_FALSE(fs::exists(folders.Home() / "notes.txt.unreadable"));
}

// Whose link, in which folder: the user's own and root's links are followed
// for reading and writing; another user's link is followed for reading where
// the kernel would follow it (in a folder that is not sticky, or that user's
// own sticky folder), and never for writing, in a team folder (777) or a
// group folder (1770) just as in a sticky one.
TEST(SharedFolderLinkTest, OnlyTheUsersOwnAndRootsLinksAreFollowedForWriting) {
    if (!test::CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    struct Case {
        const char* name;
        std::function<fs::path(const SharedFolder&)> place;
        bool written;
    };
    const auto folderMode = [](const SharedFolder& at, fs::perms mode) {
        fs::permissions(at.Shared(), mode, fs::perm_options::replace);
    };
    const std::vector<Case> cases = {
        {"the user's own",
         [](const SharedFolder& at) {
             fs::create_symlink(at.Home() / "notes.txt", at.Shared() / "list.txt");
             return at.Shared() / "list.txt";
         },
         true},
        {"the sticky folder owner's",
         [](const SharedFolder& at) {
             test::HandOver(at.Shared());
             return at.PlaceLinkAsAnotherUser("list.txt", at.Home() / "notes.txt");
         },
         false},
        {"another user's in a team folder (777)",
         [&](const SharedFolder& at) {
             folderMode(at, fs::perms::all);
             return at.PlaceLinkAsAnotherUser("list.txt", at.Home() / "notes.txt");
         },
         false},
        {"another user's in a group folder (1770)",
         [&](const SharedFolder& at) {
             folderMode(at, fs::perms::owner_all | fs::perms::group_all | fs::perms::sticky_bit);
             const fs::path link = at.Shared() / "list.txt";
             fs::create_symlink(at.Home() / "notes.txt", link);
             EXPECT_EQ(::lchown(link.c_str(), test::kNobody, test::kNobody), 0);
             return link;
         },
         false},
    };
    test::ForEachKernelLinkRule([&] {
        for (const Case& linkCase : cases) {
            SCOPED_TRACE(linkCase.name);
            const SharedFolder folders;
            const fs::path notes = NotesOf(folders);
            const fs::path path = linkCase.place(folders);
            EXPECT_EQ(ReadWholeFile(path.string()), kNotes);
            const std::string failure =
                FailureOf([&] { WriteFileAtomically(path.string(), "replaced"); });
            if (linkCase.written) {
                EXPECT_EQ(failure, "");
                EXPECT_EQ(ReadBytes(notes.string()), "replaced");
            } else {
                EXPECT_EQ(failure,
                          "Cannot create file \"" + path.string() + "\". " + NobodysLinkReason());
                EXPECT_EQ(ReadBytes(notes.string()), kNotes);
            }
            EXPECT_TRUE(fs::is_symlink(path));
        }
    });
}

// Root's links are the system's own: an ordinary user's save follows them
// in a team folder as it follows the user's own.
TEST(SharedFolderLinkTest, RootsLinkIsFollowedForAnOrdinaryUsersSave) {
    if (!test::CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    TempFolder temp;
    fs::permissions(temp.Path(), fs::perms::all);
    const fs::path mine = test::MakeUserFolder(temp.Path(), "mine");
    const fs::path team = temp.Path() / "team";
    fs::create_directory(team);
    fs::permissions(team, fs::perms::all);
    fs::create_symlink(mine / "list.txt", team / "list.txt");
    {
        const test::OrdinaryUser user;
        WriteFileAtomically((team / "list.txt").string(), "through root's link");
    }
    EXPECT_EQ(ReadBytes((mine / "list.txt").string()), "through root's link");
    EXPECT_TRUE(fs::is_symlink(team / "list.txt"));
}

// ---- Killed and degraded saves ----

// The previous file and the folder are exactly as they were when the process
// dies after writing every byte but before the file got its name.
TEST(KilledSaveTest, ProcessKilledBeforeTheRenameLeavesNoFile) {
    TempFolder temp;
    const std::string target = temp.File("list.txt");
    WriteBytes(target, "previous");
    const auto before = Snapshot(temp.Path());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicWriteHooksForTesting().beforeNaming = [] { ::raise(SIGKILL); };
        WriteFileAtomically(target, std::string(100000, 's'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the hook did not run";
    const auto after = Snapshot(temp.Path());
    EXPECT_TRUE(after == before) << "Before: " << Describe(before)
                                 << "\nAfter: " << Describe(after);
}

TEST(KilledSaveTest, WithoutUnnamedFilesANamedTemporaryFileIsUsedAndRemoved) {
    const HooksReset reset;
    int unnamedAttempts = 0;
    AtomicWriteHooksForTesting().openUnnamed = [&](const std::string&) {
        ++unnamedAttempts;
        errno = EOPNOTSUPP;
        return -1;
    };
    TempFolder temp;
    const std::string target = temp.File("list.txt");
    WriteBytes(target, "previous");

    WriteFileAtomically(target, "fresh");

    EXPECT_EQ(unnamedAttempts, 1);
    EXPECT_EQ(ReadBytes(target), "fresh");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

// A crash right after the save must not take the new name back with it: the
// folder holding the entry is flushed too, on both ways of writing.
TEST(KilledSaveTest, TheFolderIsFlushedAfterTheRename) {
    for (const bool unnamed : {true, false}) {
        const HooksReset reset;
        if (!unnamed) {
            RefuseUnnamedFiles();
        }
        std::vector<std::pair<std::string, int>> flushed;
        AtomicWriteHooksForTesting().folderFlushed = [&](const std::string& folder, int result) {
            flushed.emplace_back(folder, result);
        };
        TempFolder temp;
        WriteFileAtomically(temp.File("list.txt"), "fresh");
        ASSERT_EQ(flushed.size(), 1u) << (unnamed ? "unnamed" : "named") << " temporary file";
        EXPECT_TRUE(fs::equivalent(flushed.front().first, temp.Path()));
        EXPECT_EQ(flushed.front().second, 0);
    }
}

// Only "not supported" answers fall back; any other failure is the save's error.
TEST(KilledSaveTest, OtherFailuresToOpenTheUnnamedFileAreReported) {
    const HooksReset reset;
    AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
        errno = ENOSPC;
        return -1;
    };
    TempFolder temp;
    const std::string target = temp.File("list.txt");
    WriteBytes(target, "previous");
    try {
        WriteFileAtomically(target, "fresh");
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + target + "\". " + std::strerror(ENOSPC));
    }
    EXPECT_EQ(ReadBytes(target), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

// Content handed over in pieces lands whole and in order; a producer that
// fails part way leaves the previous file and nothing beside it, on both ways
// of writing.
TEST(StreamedSaveTest, PiecesLandInOrderAndAFailedProducerChangesNothing) {
    for (const bool unnamed : {true, false}) {
        const HooksReset reset;
        if (!unnamed) {
            RefuseUnnamedFiles();
        }
        SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
        TempFolder temp;
        const std::string target = temp.File("list.txt");
        WriteFileAtomically(target, [](const FileChunkWriter& write) {
            for (int piece = 0; piece < 1000; ++piece) {
                write(std::to_string(piece) + "\n");
            }
        });
        std::string expected;
        for (int piece = 0; piece < 1000; ++piece) {
            expected += std::to_string(piece) + "\n";
        }
        EXPECT_EQ(ReadBytes(target), expected);

        WriteBytes(target, "previous");
        EXPECT_THROW(WriteFileAtomically(target,
                                         [](const FileChunkWriter& write) {
                                             write("half a list");
                                             throw std::runtime_error("the producer failed");
                                         }),
                     std::runtime_error);
        EXPECT_EQ(ReadBytes(target), "previous");
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
    }
}

// File systems without Unix permissions refuse the chmod of the file just
// created with one of three answers: the save goes on. Any other failure is
// still the save's error, and leaves nothing.
TEST(DegradedSaveTest, NoPermissionsOnTheFileSystemStillSaves) {
    for (const bool unnamed : {true, false}) {
        for (const int refusal : {ENOSYS, EOPNOTSUPP, EPERM, EIO}) {
            SCOPED_TRACE(std::string(unnamed ? "unnamed" : "named") + ", " +
                         std::strerror(refusal));
            const HooksReset reset;
            if (!unnamed) {
                AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
                    errno = EOPNOTSUPP;
                    return -1;
                };
            }
            AtomicWriteHooksForTesting().changeMode = [refusal](int, mode_t) {
                errno = refusal;
                return -1;
            };
            TempFolder temp;
            const std::string target = temp.File("list.txt");
            WriteBytes(target, "previous");
            const std::string failure = FailureOf([&] { WriteFileAtomically(target, "fresh"); });
            if (refusal == EIO) {
                EXPECT_EQ(failure, "Cannot create file \"" + target + "\". " + std::strerror(EIO));
                EXPECT_EQ(ReadBytes(target), "previous");
            } else {
                EXPECT_EQ(failure, "");
                EXPECT_EQ(ReadBytes(target), "fresh");
            }
            EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()),
                      1);
        }
    }
}

// The hidden temporary files in folder.
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".zorvane-")) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

struct KillStep {
    const char* name;
    bool unnamed;
    void (*stopThere)(); // sets the hook at which the child stops
};

// A save stopped, then killed, after its temporary file got a name leaves it
// behind. While the stopped process lives it holds the file, and another
// save leaves it; once it is dead, the next save into the folder removes it.
TEST(KilledSaveTest, LeftoversOfKilledSavesAreRemovedByTheNextSave) {
    const std::vector<KillStep> steps = {
        {"named file just created", false,
         [] {
             AtomicWriteHooksForTesting().temporaryCreated = [](const std::string&) {
                 ::raise(SIGSTOP);
             };
         }},
        {"named file complete", false,
         [] {
             AtomicWriteHooksForTesting().beforeRename = [](const std::string&) {
                 ::raise(SIGSTOP);
             };
         }},
        {"unnamed file named", true,
         [] {
             AtomicWriteHooksForTesting().beforeRename = [](const std::string&) {
                 ::raise(SIGSTOP);
             };
         }},
    };
    for (const KillStep& step : steps) {
        SCOPED_TRACE(step.name);
        TempFolder temp;
        const std::string target = temp.File("list.txt");
        WriteBytes(target, "previous");

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!step.unnamed) {
                AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
                    errno = EOPNOTSUPP;
                    return -1;
                };
            }
            step.stopThere();
            WriteFileAtomically(target, std::string(100000, 's'));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the hook did not run";
        const std::vector<std::string> left = Temporaries(temp.Path());
        EXPECT_EQ(left.size(), 1u);

        WriteFileAtomically(target, "second");
        EXPECT_EQ(Temporaries(temp.Path()), left) << "removed while its save still runs";

        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        WriteFileAtomically(target, "third");
        EXPECT_TRUE(Temporaries(temp.Path()).empty());
        EXPECT_EQ(ReadBytes(target), "third");
    }
}

// Only what a save made is taken for a leftover: the user's own regular file
// with the exact name pattern of a temporary file. The user's own
// ".zorvane-" files, a link or folder of that pattern and another user's file
// stay.
TEST(KilledSaveTest, OnlyTheSavesOwnTemporaryFilesAreTakenForLeftovers) {
    TempFolder temp;
    WriteBytes(temp.File("kept.txt"), "kept");
    std::vector<std::string> kept = {".zorvane-notes", ".zorvane-list.txt",
                                     ".zorvane-abcdefghijkl.txt", ".zorvane-abcdefghijk.tmp",
                                     ".zorvane-abcdefghij-l.tmp"};
    for (const std::string& name : kept) {
        WriteBytes(temp.File(name), "the user's own");
    }
    fs::create_symlink("kept.txt", temp.Path() / ".zorvane-linklinklink.tmp");
    fs::create_directory(temp.Path() / ".zorvane-folderfolder.tmp");
    kept.insert(kept.end(), {".zorvane-folderfolder.tmp", ".zorvane-linklinklink.tmp"});
    if (::geteuid() == 0) {
        WriteBytes(temp.File(".zorvane-otherusersfi.tmp"), "another user's");
        ASSERT_EQ(::chown(temp.File(".zorvane-otherusersfi.tmp").c_str(), 65534, 65534), 0);
        kept.push_back(".zorvane-otherusersfi.tmp");
    }
    WriteBytes(temp.File(".zorvane-Left0verFile.tmp"), "left over");

    WriteFileAtomically(temp.File("list.txt"), "fresh");

    std::vector<std::string> left = Temporaries(temp.Path());
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(ReadBytes(temp.File("kept.txt")), "kept");
    EXPECT_EQ(ReadBytes(temp.File(".zorvane-notes")), "the user's own");
}

} // namespace
} // namespace zorvane
