// Failing disks and hostile dictionary files: every failure names the file and
// the system's reason, and nothing that was on disk before is lost.

#include "tests/support/ErrorTexts.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/MillionWords.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WriteFaults.h"

#include "core/AtomicWrite.h"
#include "core/DictionaryFile.h"
#include "core/Errors.h"
#include "core/ListExport.h"
#include "tests/support/AtomicWriteHooks.h"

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
using namespace test;

// A folder "work" inside a fresh temporary folder, owned by the ordinary
// user, who can reach it.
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

    // A file of the ordinary user holding bytes.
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

// The message of the error action raises, or "" when it raises none.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// The same for writing: a failure of any other kind than a create error
// escapes and fails the test.
std::string CreateErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileCreateError& error) {
        return error.what();
    }
    return "";
}

// Makes saves take the named temporary file, as on a file system without
// unnamed files, until it ends.
class NamedTemporaryFiles {
public:
    NamedTemporaryFiles() : saved_(AtomicWriteHooksForTesting()) {
        AtomicWriteHooksForTesting().openUnnamed = [](const std::string&) {
            errno = EOPNOTSUPP;
            return -1;
        };
    }
    ~NamedTemporaryFiles() { AtomicWriteHooksForTesting() = saved_; }
    NamedTemporaryFiles(const NamedTemporaryFiles&) = delete;
    NamedTemporaryFiles& operator=(const NamedTemporaryFiles&) = delete;

private:
    AtomicWriteHooks saved_;
};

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

constexpr std::string_view kPreviousBytes = "previous contents\r\nkept as they were\r\n";

using FolderContents = std::map<std::string, std::string>;

TEST(WriteFaultTest, EveryWriterNamesTheFileAndReasonAndLosesNothing) {
    const FileSizeFaults fileSizeFaults;
    for (const bool namedTemporary : {false, true}) {
        for (const auto& writer : Writers()) {
            for (const WriteFault& fault : WriteFaults()) {
                SCOPED_TRACE(std::string(writer.name) + ", " + fault.name +
                             (namedTemporary ? ", named temporary file" : ""));
                const WorkFolder folder;
                const fs::path target = folder.File("target.txt", kPreviousBytes);
                std::string message;
                FolderContents before;
                FolderContents after;
                {
                    const OrdinaryUser user;
                    fault.cause(folder.Path(), target);
                    before = Snapshot(folder.Path());
                    std::optional<NamedTemporaryFiles> named;
                    if (namedTemporary) {
                        named.emplace();
                    }
                    message = CreateErrorOf([&] { writer.write(target.string()); });
                    after = Snapshot(folder.Path());
                    // Before any check: a report must not meet the size limit.
                    fault.remove(folder.Path(), target);
                }

                EXPECT_EQ(message, CreateErrorText(target.string(), fault.reason));
                EXPECT_TRUE(after == before) << "a file changed, or a temporary file was left.\n"
                                             << "Before: " << Describe(before) << "\n"
                                             << "After:  " << Describe(after);
            }
        }
    }
}

// Once the cause is gone the same write succeeds: nothing was left half done.
TEST(WriteFaultTest, WritingSucceedsAgainOnceTheLimitIsGone) {
    const FileSizeFaults fileSizeFaults;
    const WorkFolder folder;
    const std::string target = (folder.Path() / "list.txt").string();
    const std::vector<std::string> passwords(200, "x");
    SetFileSizeLimit(kFileSizeLimit);
    const std::string message = CreateErrorOf([&] { SavePasswordListFile(target, passwords); });
    SetFileSizeLimit(RLIM_INFINITY);
    EXPECT_EQ(message, CreateErrorText(target, EFBIG));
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
        const OrdinaryUser user;
        EXPECT_EQ(ErrorOf([&] { LoadWords(path.string()); }), OpenErrorText(path.string(), reason));
        WordList holder = {"kept"};
        EXPECT_EQ(ErrorOf([&] { LoadDictionaryWords(holder, path.string()); }),
                  OpenErrorText(path.string(), reason));
        EXPECT_TRUE(holder.empty());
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

// About 50 MB, with every kind of line ending and no ending after the last word.
TEST(ReadFaultTest, FiftyMegabyteFileOfAMillionWordsLoadsEveryWord) {
    constexpr int kWords = kMillionWords;
    constexpr std::array<std::string_view, 3> kEndings = {"\r\n", "\n", "\r"};
    TempFolder temp;
    const std::string path = temp.File("huge.dic");
    {
        const std::string bytes = MillionWordsText(WordOrder::Sorted, kEndings);
        ASSERT_GT(bytes.size(), 50'000'000U);
        WriteBytes(path, bytes);
    }

    const std::optional<WordList> words = LoadWords(path);
    ASSERT_TRUE(words.has_value());
    ASSERT_EQ(words->size(), static_cast<std::size_t>(kWords));
    MillionthWordBuffer buffer{};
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
