// Failing disks and hostile dictionary files met where a user meets them: the
// real windows, driven by clicks and keys. Every failure shows the file and
// the system's reason in the error box, nothing on disk is lost, no temporary
// file stays behind, and the window goes on working.

#include "core/DictionaryFile.h"
#include "core/DictionaryLock.h"
#include "core/ListExport.h"
#include "tests/support/DictionaryText.h"
#include "tests/support/ErrorTexts.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/MillionWords.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WriteFaults.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zorvane::test {
namespace {

namespace fs = std::filesystem;

// The error box's texts.
QString CreateErrorBoxText(const fs::path& path, const std::string& reason) {
    return QString::fromStdString(CreateErrorText(path.string(), reason));
}

QString OpenErrorBoxText(const fs::path& path, int errorNumber) {
    return QString::fromStdString(OpenErrorText(path.string(), errorNumber));
}

// Compares without printing the contents, which hold passwords and words.
template <typename Sequence>
::testing::AssertionResult Same(const Sequence& actual, const Sequence& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    const auto differs =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    return ::testing::AssertionFailure()
           << actual.size() << " items where " << expected.size()
           << " were expected; the first difference is at item " << (differs - actual.begin());
}

WordList ToWords(const std::vector<std::string>& texts) {
    WordList words;
    for (const std::string& text : texts) {
        words.push_back(text);
    }
    return words;
}

WordList ToWords(const QStringList& texts) {
    return ToWords(ToStd(texts));
}

class FaultWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ordinary user must reach the case folders inside.
        fs::permissions(base_.Path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }

    TempFolder base_;
    FileSizeFaults fileSizeFaults_;
};

// ---- Writing ----

// A file one of the windows writes, and the command that writes it.
struct WriteTarget {
    const char* name;
    const char* fileName;
    std::string previousBytes; // the file as an earlier run left it
    // Runs steps with the writing window in front, then checks what follows.
    void (*inFront)(ProgramWindows&, const std::function<void()>& steps);
    // Gives the window something new to write.
    void (*prepare)(ProgramWindows&);
    void (*write)(ProgramWindows&);
    // The window is as it was before the failed write and goes on working.
    void (*checkStillUsable)(ProgramWindows&);
    // What the file holds once written.
    std::string (*expectedBytes)(ProgramWindows&);
};

std::string EarlierDictionary() {
    std::string bytes;
    for (int i = 100; i < 600; ++i) {
        bytes += "earlier-word-" + std::to_string(i) + "\r\n";
    }
    return bytes;
}

const std::array<WriteTarget, 2> kWriteTargets = {{
    {"saving the list", "list.txt", std::string(8000, 'p'),
     [](ProgramWindows&, const std::function<void()>& steps) { steps(); },
     [](ProgramWindows& program) { program.Generate(QStringLiteral("200")); },
     [](ProgramWindows& program) {
         Click(program.Main(), "btnSaveToFile");
         ProgramWindows::WaitForSave(program.Main());
     },
     [](ProgramWindows& program) {
         EXPECT_EQ(program.Passwords().size(), 200U) << "the list stays";
         const std::vector<std::string> before = program.Passwords();
         program.Generate(QStringLiteral("200"));
         EXPECT_EQ(program.Passwords().size(), 200U);
         EXPECT_NE(program.Passwords(), before) << "generating again works";
     },
     [](ProgramWindows& program) { return BuildListFileText(program.Passwords()); }},
    {"closing the dictionary manager", "zorvane.dic", EarlierDictionary(),
     [](ProgramWindows& program, const std::function<void()>& steps) {
         program.WithManagerOpen(steps);
         EXPECT_FALSE(program.Dict().isVisible());
         EXPECT_TRUE(Same(program.Main().DictionaryWords(), ToWords(program.DictionaryRows())))
             << "the main window reloads what was saved";
     },
     [](ProgramWindows& program) { program.AddWord(QStringLiteral("kiwi")); },
     [](ProgramWindows& program) { program.Dict().close(); },
     [](ProgramWindows& program) {
         EXPECT_TRUE(program.Dict().isVisible()) << "the manager stays open";
         const QStringList rows = program.DictionaryRows();
         EXPECT_EQ(rows.size(), 501);
         EXPECT_TRUE(rows.contains(QStringLiteral("kiwi")));
         EXPECT_EQ(program.WordCount(), QStringLiteral("501"));
         program.AddWord(QStringLiteral("lime"));
         EXPECT_EQ(program.WordCount(), QStringLiteral("502")) << "adding still works";
     },
     [](ProgramWindows& program) { return BuildWordsText(ToWords(program.DictionaryRows())); }},
}};

TEST_F(FaultWindowTest, FailedWriteShowsFileAndReasonLosesNothingAndWindowGoesOn) {
    int caseNumber = 0;
    for (const WriteTarget& target : kWriteTargets) {
        for (const WriteFault& fault : WriteFaults()) {
            SCOPED_TRACE(std::string(target.name) + ", " + fault.name);
            const fs::path folder = MakeUserFolder(base_.Path(), std::to_string(++caseNumber));
            const fs::path file = folder / target.fileName;
            const OrdinaryUser user;
            WriteBytes(file.string(), target.previousBytes);
            FakePrompter prompter;
            prompter.fileToChoose = QString::fromStdString(file.string());
            ProgramWindows program(prompter, (folder / "zorvane.dic").string());

            target.inFront(program, [&] {
                target.prepare(program);
                fault.cause(folder, file);
                const auto before = Snapshot(folder);
                target.write(program);

                EXPECT_EQ(prompter.errors, QStringList{CreateErrorBoxText(file, fault.reason)});
                auto after = Snapshot(folder);
                after.erase(DictionaryLockPath(target.fileName)); // stays by design
                EXPECT_TRUE(after == before) << "a file changed, or a temporary file was left.\n"
                                             << "Before: " << Describe(before) << "\n"
                                             << "After:  " << Describe(after);
                EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy cursor restored";
                target.checkStillUsable(program);

                fault.remove(folder, file);
                target.write(program);
                EXPECT_EQ(prompter.errors.size(), 1) << "the second write succeeds";
                EXPECT_TRUE(Same(ReadBytes(file.string()), target.expectedBytes(program)));
            });
        }
    }
}

// ---- Reading ----

// A dictionary file that cannot be read, or that holds what no one typed.
struct ReadFault {
    const char* name;
    bool folder;                    // a folder in the file's place
    std::string_view bytes;         // otherwise the file's bytes
    fs::perms permissions;          // the file's or folder's
    int openError;                  // errno of the error each window shows; 0: none
    std::vector<std::string> words; // what the main window draws from, in file order
    std::vector<std::string> shown; // the manager's rows, in any order
};

constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

// An image renamed to the dictionary: not UTF-8, so read as Windows-1252, a
// lone CR and LF ending words, an empty line, and nothing read past the NUL.
// Words with control characters are shown by their codes, never drawn; the
// empty line is shown as it is, never drawn.
constexpr char kImage[] = "\x89PNG\r\n\x1A\n\r\n\xFF\xD8\xFF\xE0\r\x81\x9D x"
                          "\0IHDR\0\0\x01\0\r\nlost\r\n";

const std::array<ReadFault, 3> kReadFaults = {{
    // Writable but not readable: the case where a careless close would overwrite it.
    {"unreadable file", false, "secret\r\n", fs::perms::owner_write, EACCES, {}, {}},
    {"folder in its place", true, {}, kOwnerOnly, EISDIR, {}, {}},
    {"binary garbage",
     false,
     std::string_view(kImage, sizeof kImage - 1),
     kOwnerOnly,
     0,
     {"\xE2\x80\xB0PNG", "\xC3\xBF\xC3\x98\xC3\xBF\xC3\xA0"},
     {"\xE2\x80\xB0PNG", "<U+001A>", "", "\xC3\xBF\xC3\x98\xC3\xBF\xC3\xA0", "<U+0081><U+009D> x"}},
}};

TEST_F(FaultWindowTest, HostileDictionaryAtStartShowsTheOpenErrorOrWhatTheReadingRulesGive) {
    int caseNumber = 0;
    for (const ReadFault& fault : kReadFaults) {
        SCOPED_TRACE(fault.name);
        const fs::path folder = MakeUserFolder(base_.Path(), std::to_string(++caseNumber));
        const fs::path dictionary = folder / "zorvane.dic";
        const OrdinaryUser user;
        if (fault.folder) {
            fs::create_directory(dictionary);
        } else {
            WriteBytes(dictionary.string(), fault.bytes);
        }
        const auto before = Snapshot(folder);
        fs::permissions(dictionary, fault.permissions);
        FakePrompter prompter;
        ProgramWindows program(prompter, dictionary.string());

        // Each window reads the file when it is made, so each reports.
        const QStringList expectedErrors =
            fault.openError == 0 ? QStringList()
                                 : QStringList(2, OpenErrorBoxText(dictionary, fault.openError));
        EXPECT_EQ(prompter.errors, expectedErrors);
        EXPECT_EQ(program.Main().DictionaryWords(), ToWords(fault.words));
        std::vector<std::string> shown = ToStd(program.DictionaryRows());
        std::vector<std::string> expected = fault.shown;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(program.WordCount(), QString::number(fault.shown.size()));
        program.Generate(QStringLiteral("3"));
        EXPECT_EQ(program.Passwords().size(), 3U) << "the main window works";
        if (fault.name == std::string_view("unreadable file")) {
            // The manager never read these words, so closing it unchanged must keep them.
            program.WithManagerOpen([&] { program.Dict().close(); });
            EXPECT_FALSE(program.Dict().isVisible());
        }
        fs::permissions(dictionary, kOwnerOnly);
        EXPECT_TRUE(Snapshot(folder) == before) << "reading changed the file";
    }
}

// A hand-made file of a million words in reverse order: the manager has to
// sort every one. Both windows hold them all, and Generate draws from them.
TEST_F(FaultWindowTest, FiftyMegabyteDictionaryOfAMillionWordsLoadsInBothWindows) {
    constexpr int kWords = kMillionWords;
    const fs::path dictionary = base_.Path() / "zorvane.dic";
    {
        constexpr std::array<std::string_view, 1> kCrLf = {"\r\n"};
        const std::string bytes = MillionWordsText(WordOrder::Reversed, kCrLf);
        ASSERT_GT(bytes.size(), 50'000'000U);
        WriteBytes(dictionary.string(), bytes);
    }
    FakePrompter prompter;
    ProgramWindows program(prompter, dictionary.string());

    EXPECT_TRUE(prompter.errors.isEmpty());
    const WordList& words = program.Main().DictionaryWords();
    ASSERT_EQ(words.size(), static_cast<std::size_t>(kWords));
    EXPECT_EQ(words.front(), MillionthWord(kWords - 1)) << "file order";
    EXPECT_EQ(words.back(), MillionthWord(0));
    EXPECT_EQ(program.WordCount(), QStringLiteral("1000000"));
    const QStringList rows = program.DictionaryRows();
    EXPECT_EQ(rows.constFirst().toStdString(), MillionthWord(0)) << "sorted";
    EXPECT_EQ(rows.constLast().toStdString(), MillionthWord(kWords - 1));

    Click(program.Main(), "cbDict");
    program.Generate(QStringLiteral("5"));
    ASSERT_EQ(program.Passwords().size(), 5U);
    for (const std::string& password : program.Passwords()) {
        EXPECT_EQ(password.rfind('w', 0), 0U) << "each begins with a dictionary word";
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
}

} // namespace
} // namespace zorvane::test
