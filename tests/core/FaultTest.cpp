// Failing disks and hostile dictionary files: every failure names the file and
// the system's reason, and nothing that was on disk before is lost.

#include "tests/support/FolderSnapshot.h"
#include "tests/support/TempFolder.h"

#include "core/AtomicFile.h"
#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/ListExport.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvane {
namespace {

namespace fs = std::filesystem;
using test::Describe;
using test::ReadBytes;
using test::Snapshot;
using test::TempFolder;
using test::WriteBytes;

// Root passes every permission check, so when the tests run as root the
// faults are met by a forked child that has become nobody.
constexpr uid_t kNobody = 65534;

// Makes path belong to the user the child runs as.
void HandOver(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << std::strerror(errno);
    }
}

// A folder "work" inside a fresh temporary folder, owned by the user the
// child runs as, which can reach it.
class WorkFolder {
public:
    WorkFolder() : path_(temp_.Path() / "work") {
        fs::permissions(temp_.Path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(path_);
        HandOver(path_);
    }
    // Lets the owner in again after a test took its permissions away.
    ~WorkFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& Path() const { return path_; }

    // A file of the child's user holding bytes.
    fs::path File(std::string_view name, std::string_view bytes) const {
        const fs::path file = path_ / name;
        WriteBytes(file.string(), bytes);
        HandOver(file);
        return file;
    }

private:
    TempFolder temp_;
    fs::path path_;
};

void BecomeOrdinaryUser() {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        ::_exit(3);
    }
}

// Files larger than this fail to grow; SIGXFSZ is ignored so that the write
// reports EFBIG instead of ending the process, as a full disk reports ENOSPC.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        ::_exit(4);
    }
}

// The message of the error action raises, or "" when it raises none.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// Runs body in a forked child as an ordinary user, optionally under a file
// size limit, and returns the text body returned there.
std::string InChild(const std::function<std::string()>& body,
                    std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return {};
    }
    if (child == 0) {
        ::close(channel[0]);
        if (fileSizeLimit) {
            LimitFileSize(*fileSizeLimit);
        }
        BecomeOrdinaryUser();
        const std::string report = body();
        const bool sent = ::write(channel[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 5); // no exit handlers: the parent owns the test's state
    }
    ::close(channel[1]);
    std::string report;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0) {
        report.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return report;
}

std::string CreateErrorText(const std::string& path, int errorNumber) {
    return "Cannot create file \"" + path + "\". " + std::strerror(errorNumber);
}

std::string OpenErrorText(const std::string& path, int errorNumber) {
    return "Cannot open file \"" + path + "\". " + std::strerror(errorNumber);
}

// ---- Writing ----

// Each writer's content is far larger than the file size limit below.
struct Writer {
    const char* name;
    std::function<void(const std::string& path)> write;
};

const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = [] {
        WordList words;
        std::vector<std::string> passwords;
        for (int i = 0; i < 5000; ++i) {
            words.push_back("word" + std::to_string(i));
            passwords.push_back("Pa55-" + std::to_string(i));
        }
        return std::vector<Writer>{
            {"WriteFileAtomically",
             [](const std::string& path) { WriteFileAtomically(path, std::string(100000, 'z')); }},
            {"SaveWords", [words](const std::string& path) { SaveWords(path, words); }},
            {"SavePasswordListFile",
             [passwords](const std::string& path) { SavePasswordListFile(path, passwords); }},
        };
    }();
    return writers;
}

struct WriteFault {
    const char* name;
    int reason; // errno whose text the error carries
    // Turns a folder holding the previous file `target` into the fault.
    std::function<void(const fs::path& folder, const fs::path& target)> prepare;
    std::optional<rlim_t> fileSizeLimit;
};

constexpr rlim_t kFileSizeLimit = 4096;
constexpr std::string_view kPreviousBytes = "previous contents\r\nkept as they were\r\n";

const std::vector<WriteFault>& WriteFaults() {
    static const std::vector<WriteFault> faults = {
        {"no space left (file size limit)", EFBIG, [](const fs::path&, const fs::path&) {},
         kFileSizeLimit},
        {"file not writable", EACCES,
         [](const fs::path&, const fs::path& target) {
             fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
         },
         std::nullopt},
        {"read-only folder", EACCES,
         [](const fs::path& folder, const fs::path&) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         std::nullopt},
        {"target is a folder", EISDIR,
         [](const fs::path&, const fs::path& target) {
             fs::remove(target);
             fs::create_directory(target);
             HandOver(target);
             WriteBytes((target / "inside").string(), kPreviousBytes);
             HandOver(target / "inside");
         },
         std::nullopt},
    };
    return faults;
}

// Makes saves take the named temporary file, as on a file system without
// unnamed files.
void UseNamedTemporaryFiles() {
    AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
        errno = EOPNOTSUPP;
        return -1;
    };
}

TEST(WriteFaultTest, EveryWriterNamesTheFileAndReasonAndLosesNothing) {
    for (const bool namedTemporary : {false, true}) {
        for (const auto& writer : Writers()) {
            for (const auto& fault : WriteFaults()) {
                SCOPED_TRACE(std::string(writer.name) + ", " + fault.name +
                             (namedTemporary ? ", named temporary file" : ""));
                const WorkFolder folder;
                const fs::path target = folder.File("target.txt", kPreviousBytes);
                fault.prepare(folder.Path(), target);
                const auto before = Snapshot(folder.Path());

                const std::string message = InChild(
                    [&] {
                        if (namedTemporary) {
                            UseNamedTemporaryFiles();
                        }
                        return ErrorOf([&] { writer.write(target.string()); });
                    },
                    fault.fileSizeLimit);

                EXPECT_EQ(message, CreateErrorText(target.string(), fault.reason));
                fs::permissions(folder.Path(), fs::perms::owner_all);
                const auto after = Snapshot(folder.Path());
                EXPECT_TRUE(after == before) << "a file changed, or a temporary file was left.\n"
                                             << "Before: " << Describe(before) << "\n"
                                             << "After:  " << Describe(after);
            }
        }
    }
}

// Once the cause is gone the same write succeeds: nothing was left half done.
TEST(WriteFaultTest, WritingSucceedsAgainOnceTheLimitIsGone) {
    const WorkFolder folder;
    const std::string target = (folder.Path() / "list.txt").string();
    const std::vector<std::string> passwords(200, "x");
    EXPECT_EQ(InChild([&] { return ErrorOf([&] { SavePasswordListFile(target, passwords); }); },
                      kFileSizeLimit),
              CreateErrorText(target, EFBIG));
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    SavePasswordListFile(target, passwords);
    EXPECT_EQ(ReadBytes(target), BuildListFileText(passwords));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// ---- Reading ----

TEST(ReadFaultTest, UnreadableFileOrFolderInItsPlaceIsAnOpenErrorAndEmptiesTheHolder) {
    const WorkFolder work;
    const fs::path unreadable = work.File("unreadable.dic", "secret\r\n");
    fs::permissions(unreadable, fs::perms::none);
    const fs::path folder = work.Path() / "folder.dic";
    fs::create_directory(folder);

    const std::vector<std::pair<fs::path, int>> cases = {{unreadable, EACCES}, {folder, EISDIR}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_EQ(InChild([&] { return ErrorOf([&] { LoadWords(path.string()); }); }),
                  OpenErrorText(path.string(), reason));
        const std::string holderAfter = InChild([&] {
            WordList holder = {"kept"};
            const std::string message =
                ErrorOf([&] { LoadDictionaryWords(holder, path.string()); });
            return message + " / " + std::to_string(holder.size()) + " words";
        });
        EXPECT_EQ(holderAfter, OpenErrorText(path.string(), reason) + " / 0 words");
    }
    fs::permissions(unreadable, fs::perms::owner_read);
    EXPECT_EQ(ReadBytes(unreadable.string()), "secret\r\n") << "reading changed the file";
}

// An image renamed to the dictionary: lines at CR, LF and CR LF, a lone CR
// giving an empty word, bytes that are not UTF-8 read as Windows-1252, and
// nothing after the first NUL.
TEST(ReadFaultTest, BinaryGarbageLoadsByTheReadingRules) {
    TempFolder temp;
    const std::string path = temp.File("garbage.dic");
    WriteBytes(path, std::string_view("\x01\xFF\xFE\r\r\n\x80"
                                      "abc\n\x89PNG\r\n\x1A\n\0after the NUL\r\n",
                                      36));
    const WordList expected = {"\x01\xC3\xBF\xC3\xBE", "",
                               "\xE2\x82\xAC"
                               "abc",
                               "\xE2\x80\xB0PNG", "\x1A"};
    EXPECT_EQ(LoadWords(path), expected);
}

// Word i of the large file: "w", its number in seven digits, "-", then 40
// letters that vary with i. Built in place: a million of them are made twice.
constexpr std::size_t kMillionthWordSize = 49;
std::string_view MillionthWord(int i, std::array<char, kMillionthWordSize>& buffer) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn";
    buffer[0] = 'w';
    for (int digit = 7, rest = i; digit >= 1; --digit, rest /= 10) {
        buffer[static_cast<std::size_t>(digit)] = static_cast<char>('0' + rest % 10);
    }
    buffer[8] = '-';
    kLetters.copy(buffer.data() + 9, 40, static_cast<std::size_t>(i % 26));
    return {buffer.data(), buffer.size()};
}

// About 50 MB, with every kind of line ending and no ending after the last word.
TEST(ReadFaultTest, FiftyMegabyteFileOfAMillionWordsLoadsEveryWord) {
    constexpr int kWords = 1'000'000;
    constexpr std::array<std::string_view, 3> kEndings = {"\r\n", "\n", "\r"};
    TempFolder temp;
    const std::string path = temp.File("huge.dic");
    {
        std::string bytes;
        bytes.reserve(51'000'000);
        std::array<char, kMillionthWordSize> buffer{};
        for (int i = 0; i < kWords; ++i) {
            bytes.append(MillionthWord(i, buffer));
            if (i + 1 < kWords) {
                bytes.append(kEndings[i % kEndings.size()]);
            }
        }
        ASSERT_GT(bytes.size(), 50'000'000U);
        WriteBytes(path, bytes);
    }

    const std::optional<WordList> words = LoadWords(path);
    ASSERT_TRUE(words.has_value());
    ASSERT_EQ(words->size(), static_cast<std::size_t>(kWords));
    std::array<char, kMillionthWordSize> buffer{};
    for (int i = 0; i < kWords; ++i) {
        if ((*words)[i] != MillionthWord(i, buffer)) {
            FAIL() << "word " << i << " differs";
        }
    }
}

// Reading drops a leading byte-order mark, so a first word beginning with
// U+FEFF (a hand-edited file with two marks) would lose it at each save.
TEST(ReadFaultTest, FirstWordBeginningWithAByteOrderMarkSurvivesSaveAndLoad) {
    TempFolder temp;
    const std::string path = temp.File("marked.dic");
    WriteBytes(path, "\xEF\xBB\xBF\xEF\xBB\xBFword\r\nother\r\n");
    const std::optional<WordList> loaded = LoadWords(path);
    ASSERT_EQ(loaded, (WordList{"\xEF\xBB\xBFword", "other"}));

    SaveWords(path, *loaded);
    EXPECT_EQ(LoadWords(path), loaded);
    SaveWords(path, {"plain", "\xEF\xBB\xBFsecond"});
    EXPECT_EQ(ReadBytes(path), "plain\r\n\xEF\xBB\xBFsecond\r\n") << "a mark only when needed";
}

} // namespace
} // namespace zorvane
