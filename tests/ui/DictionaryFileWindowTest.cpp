// The dictionary file as the windows meet it beyond the usual: another copy
// of the program or an editor changing it while the manager is open, UTF-16
// and files that cannot be read in full, words that hide characters, the
// size the program reads back, no home folder, and failures inside the
// manager's handlers and its sort.

#include "core/DictionaryLock.h"
#include "core/Paths.h"
#include "core/SafeRead.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/SortSliceHook.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowControls.h"
#include "ui/LocaleSort.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorvane::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// ---- Two copies of the program, and an editor ----

// One dictionary file in a folder of its own, and the copies of the program
// started on it, each answering its boxes through a prompter of its own.
class SharedDictionaryTest : public ::testing::Test {
protected:
    ProgramWindows& StartCopy(FakePrompter& copysPrompter) {
        return *copies_.emplace_back(std::make_unique<ProgramWindows>(copysPrompter, path));
    }

    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    FakePrompter prompter;
    FakePrompter otherPrompter;

private:
    std::vector<std::unique_ptr<ProgramWindows>> copies_;
};

// Two copies open on one dictionary each add a word and close their manager
// in turn: the second's manager opens on the first's save, so both words are
// in the file, and a word the second removed stays removed. Both windows of
// the second copy, and of the first once its manager closes again, hold the
// words of both.
TEST_F(SharedDictionaryTest, TwoCopiesKeepEachOthersWordsAndRemovals) {
    WriteBytes(path, "fig\r\nkiwi\r\n");
    ProgramWindows& a = StartCopy(prompter);
    ProgramWindows& b = StartCopy(otherPrompter);

    a.WithManagerOpen([&] {
        a.AddWord(QStringLiteral("alpha"));
        a.Dict().close();
    });
    EXPECT_EQ(ReadBytes(path), "alpha\r\nfig\r\nkiwi\r\n");

    b.WithManagerOpen([&] {
        b.AddWord(QStringLiteral("beta"));
        auto& list = Find<QAbstractItemView>(b.Dict(), "lvwDict");
        list.setCurrentIndex(list.model()->index(2, 0)); // "fig", after "alpha" and "beta"
        Click(b.Dict(), "btRemove");
        b.Dict().close();
    });
    EXPECT_EQ(ReadBytes(path), "alpha\r\nbeta\r\nkiwi\r\n");
    const QStringList merged{"alpha", "beta", "kiwi"};
    EXPECT_EQ(b.DictionaryRows(), merged);
    EXPECT_EQ(b.WordCount(), QStringLiteral("3"));
    EXPECT_EQ(b.Main().DictionaryWords(), (WordList{"alpha", "beta", "kiwi"}));

    // The first copy, opened and closed again without a change, takes the file as it is.
    a.WithManagerOpen([&] { a.Dict().close(); });
    EXPECT_EQ(ReadBytes(path), "alpha\r\nbeta\r\nkiwi\r\n");
    EXPECT_EQ(a.DictionaryRows(), merged);
    EXPECT_EQ(a.Main().DictionaryWords(), (WordList{"alpha", "beta", "kiwi"}));
    EXPECT_TRUE(prompter.errors.isEmpty() && otherPrompter.errors.isEmpty());
    EXPECT_TRUE(prompter.informations.isEmpty() && otherPrompter.informations.isEmpty());
}

// A file edited by hand while the manager is open: the editor's words and the
// manager's both reach the file.
TEST_F(SharedDictionaryTest, HandEditWhileTheManagerIsOpenIsMerged) {
    WriteBytes(path, "fig\r\n");
    ProgramWindows& program = StartCopy(prompter);

    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("lime"));
        WriteBytes(path, "fig\nmango\n"); // an editor writes in place, with its own endings
        program.Dict().close();
    });
    EXPECT_EQ(ReadBytes(path), "fig\r\nlime\r\nmango\r\n");
    EXPECT_EQ(program.Main().DictionaryWords(), (WordList{"fig", "lime", "mango"}));
}

// A manager opened after another copy saved shows the file's words, not those
// its copy read at start, and the main window takes them when it closes.
TEST_F(SharedDictionaryTest, ManagerOpenedAfterAnotherCopysSaveShowsTheFilesWords) {
    WriteBytes(path, "fig\r\n");
    ProgramWindows& a = StartCopy(prompter);
    ProgramWindows& b = StartCopy(otherPrompter);

    b.WithManagerOpen([&] {
        b.AddWord(QStringLiteral("beta"));
        b.Dict().close();
    });
    a.WithManagerOpen([&] {
        EXPECT_EQ(a.DictionaryRows(), (QStringList{"beta", "fig"}));
        EXPECT_EQ(a.WordCount(), QStringLiteral("2"));
        a.Dict().close();
    });
    EXPECT_EQ(ReadBytes(path), "beta\r\nfig\r\n");
    EXPECT_EQ(a.Main().DictionaryWords(), (WordList{"beta", "fig"}));
    EXPECT_TRUE(prompter.errors.isEmpty() && otherPrompter.errors.isEmpty());
}

// A word added here that the file meanwhile holds in another case is one the
// manager would refuse to type: the file keeps its own spelling, once.
TEST_F(SharedDictionaryTest, MergeComparesWordsIgnoringAsciiCase) {
    WriteBytes(path, "fig\r\n");
    ProgramWindows& program = StartCopy(prompter);

    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("zebra"));
        program.AddWord(QStringLiteral("lime"));
        WriteBytes(path, "fig\r\nZebra\r\n"); // another copy's save
        program.Dict().close();
    });
    EXPECT_EQ(ReadBytes(path), "fig\r\nlime\r\nZebra\r\n");
    EXPECT_EQ(program.Main().DictionaryWords(), (WordList{"fig", "lime", "Zebra"}));
}

// Another copy holding the dictionary's lock past the wait: the save gives up
// with a message, the manager stays open with every word, and the file is as
// the other copy left it; once the lock is free the close saves.
TEST_F(SharedDictionaryTest, LockHeldByAnotherCopyKeepsTheManagerOpenWithItsWords) {
    WriteBytes(path, "fig\r\n");
    ProgramWindows& program = StartCopy(prompter);
    std::optional<DictionaryLock> otherCopy = LockDictionary(path);
    ASSERT_TRUE(otherCopy);

    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("kiwi"));
        program.Dict().close();
        EXPECT_EQ(prompter.errors,
                  QStringList(QStringLiteral(
                      "Another copy of Zorvane is saving the dictionary, so the words were not "
                      "saved. Close the dictionary manager again in a moment !")));
        EXPECT_TRUE(program.Dict().isVisible());
        EXPECT_EQ(program.DictionaryRows(), (QStringList{"fig", "kiwi"}));
        EXPECT_EQ(ReadBytes(path), "fig\r\n");

        otherCopy.reset();
        program.Dict().close();
    });
    EXPECT_EQ(prompter.errors.size(), 1);
    EXPECT_EQ(ReadBytes(path), "fig\r\nkiwi\r\n");
}

// Two copies of the program in processes of their own close their managers
// 0, 20 and 50 ms apart, several times each: checking for another copy's
// save and renaming one's own are one step under the lock, so neither copy's
// word is ever lost.
TEST_F(SharedDictionaryTest, TwoProcessesClosingTogetherKeepBothWords) {
    constexpr int kRounds = 4;
    for (const int apartMs : {0, 20, 50}) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("closing " + std::to_string(apartMs) + " ms apart, round " +
                         std::to_string(round));
            WriteBytes(path, "fig\r\n");
            std::array<QProcess, 2> copies;
            const std::array<const char*, 2> words{"north", "south"};
            for (std::size_t i = 0; i < copies.size(); ++i) {
                copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
                copies[i].start(QStringLiteral(ZORVANE_DICTIONARY_COPY_CHILD),
                                {QString::fromStdString(path), QString::fromLatin1(words[i])});
            }
            for (QProcess& copy : copies) {
                ASSERT_TRUE(copy.waitForReadyRead(60000)) << "a copy never got ready";
                ASSERT_EQ(copy.readLine().trimmed(), QByteArray("ready"));
            }
            // Far enough ahead for both to be waiting, however the two cores are shared.
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const long long first = now.tv_sec * 1000000000LL + now.tv_nsec + 200000000LL;
            copies[0].write(QByteArray::number(first) + '\n');
            copies[1].write(QByteArray::number(first + apartMs * 1000000LL) + '\n');
            for (QProcess& copy : copies) {
                ASSERT_TRUE(copy.waitForBytesWritten(10000));
                copy.closeWriteChannel();
            }
            for (QProcess& copy : copies) {
                ASSERT_TRUE(copy.waitForFinished(60000));
                EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(copy.exitCode(), 0);
            }
            EXPECT_EQ(ReadBytes(path), "fig\r\nnorth\r\nsouth\r\n");
        }
    }
}

// ---- Files read in another encoding, or not in full ----

TEST(Utf16DictionaryTest, WordsAreReadAndSavedBackAsUtf8) {
    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    // "Unicode" as Windows editors save it: UTF-16 little-endian with its mark.
    WriteBytes(path, Bytes({0xFF, 0xFE, 'l', 0,   'i', 0,   'm', 0,    'e', 0,    '\r', 0,    '\n',
                            0,    'c',  0,   'a', 0,   'f', 0,   0xE9, 0,   '\r', 0,    '\n', 0}));
    FakePrompter prompter;
    ProgramWindows program(prompter, path);
    EXPECT_EQ(program.DictionaryRows(), (QStringList{QStringLiteral("caf\u00E9"), "lime"}));
    EXPECT_EQ(program.Main().DictionaryWords(), (WordList{"lime", "caf\xC3\xA9"}));

    program.WithManagerOpen([&] { program.Dict().close(); });
    EXPECT_EQ(ReadBytes(path), "caf\xC3\xA9\r\nlime\r\n");
    EXPECT_TRUE(prompter.errors.isEmpty());
    EXPECT_TRUE(prompter.informations.isEmpty());
}

// A file of which some bytes are left unread keeps them: an unchanged close
// writes nothing, and the first save moves the file aside and says where.
TEST(PartlyReadDictionaryTest, MovedAsideBeforeTheFirstSave) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bytes after a NUL", std::string("kiwi\r\n\0secret\r\n", 15)},
        {"UTF-16 that cannot be decoded",
         Bytes({0xFF, 0xFE, 'k', 0, 'i', 0, 'w', 0, 'i', 0, '\n', 0, 0x00, 0xDC, 's', 0})},
    };
    for (const auto& partly : cases) {
        SCOPED_TRACE(partly.name);
        TempFolder folder;
        const std::string path = folder.File("zorvane.dic");
        WriteBytes(path, partly.bytes);
        FakePrompter prompter;
        ProgramWindows program(prompter, path);
        EXPECT_EQ(program.DictionaryRows(), QStringList{"kiwi"});
        EXPECT_EQ(program.Main().DictionaryWords(), WordList{"kiwi"});

        program.WithManagerOpen([&] { program.Dict().close(); });
        EXPECT_EQ(ReadBytes(path), partly.bytes) << "an unchanged list writes nothing";

        program.WithManagerOpen([&] {
            program.AddWord(QStringLiteral("lime"));
            program.Dict().close();
        });
        const std::string keptAs = path + ".unreadable";
        EXPECT_EQ(prompter.informations,
                  QStringList(QStringLiteral("Part of the dictionary file could not be read. It "
                                             "was moved to \"%1\" so that none of its words are "
                                             "lost !")
                                  .arg(QString::fromStdString(keptAs))));
        EXPECT_EQ(ReadBytes(keptAs), partly.bytes);
        EXPECT_EQ(ReadBytes(path), "kiwi\r\nlime\r\n");
        EXPECT_TRUE(prompter.errors.isEmpty());
    }
}

// ---- Words that hide characters ----

QString StatusOf(ProgramWindows& program) {
    return Find<QLabel>(program.Main(), "lblStatus").text();
}

// With Use Dictionary, every password of a run starts with word, the one
// drawable word of program's dictionary, and the strength figure is that of
// a dictionary of word alone.
void ExpectOnlyWordDrawnAndCounted(ProgramWindows& program, const std::string& word) {
    Click(program.Main(), "cbDict");
    program.Generate(QStringLiteral("40"));
    ASSERT_EQ(program.Passwords().size(), 40U);
    for (const std::string& password : program.Passwords()) {
        EXPECT_EQ(password.rfind(word, 0), 0U) << "every password starts with the one word";
    }
    TempFolder folder;
    WriteBytes(folder.File("zorvane.dic"), word + "\r\n");
    FakePrompter prompter;
    ProgramWindows alone(prompter, folder.File("zorvane.dic"));
    Click(alone.Main(), "cbDict");
    alone.Generate(QStringLiteral("40"));
    EXPECT_EQ(StatusOf(program), StatusOf(alone));
}

// Words with control characters, a right-to-left override or a zero-width
// space stay in the file and are marked in the manager, but no password
// holds one, and the strength counts only the other words.
TEST(HiddenCharactersTest, KeptInTheFileMarkedInTheManagerAndNeverInAPassword) {
    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    const std::string bytes =
        "bell\x07\r\nevil\xE2\x80\xAEtxt\r\nkiwi\r\nzero\xE2\x80\x8Bwidth\r\n";
    WriteBytes(path, bytes);
    FakePrompter prompter;
    ProgramWindows program(prompter, path);

    EXPECT_EQ(program.DictionaryRows(),
              (QStringList{"bell<U+0007>", "evil<U+202E>txt", "kiwi", "zero<U+200B>width"}));
    EXPECT_EQ(program.WordCount(), QStringLiteral("4"));
    const QAbstractItemModel& rows = *Find<QAbstractItemView>(program.Dict(), "lvwDict").model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        const bool marked = row != 2;
        EXPECT_EQ(!rows.index(row, 0).data(Qt::DecorationRole).isNull(), marked) << row;
        EXPECT_EQ(rows.index(row, 0).data(Qt::ToolTipRole).toString(),
                  marked ? QStringLiteral("This word holds characters that cannot be seen, so it "
                                          "is never put into a password")
                         : QString())
            << row;
    }

    ExpectOnlyWordDrawnAndCounted(program, "kiwi");

    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("abc\u202Etxt"));
        program.AddWord(QStringLiteral("esc\u001B[0m"));
        program.Dict().close();
    });
    EXPECT_EQ(prompter.warnings,
              QStringList(2, QStringLiteral("This word holds characters that cannot be seen, such "
                                            "as control characters or direction marks, please "
                                            "type it without them !")));
    EXPECT_EQ(ReadBytes(path), bytes) << "the words are kept in the file";
}

TEST(HiddenCharactersTest, UseDictionaryWithOnlySuchWordsWarnsAndStaysOff) {
    TempFolder folder;
    WriteBytes(folder.File("zorvane.dic"), "bell\x07\r\n\xE2\x80\x8B\r\n");
    FakePrompter prompter;
    ProgramWindows program(prompter, folder.File("zorvane.dic"));
    Click(program.Main(), "cbDict");
    EXPECT_EQ(prompter.warnings,
              QStringList(QStringLiteral("Every word of the dictionary holds characters that "
                                         "cannot be seen, please use dictionary manager to add "
                                         "words to dictionary !")));
    EXPECT_FALSE(Find<QCheckBox>(program.Main(), "cbDict").isChecked());
}

// Blank lines stay in the file and show in the manager as they are, but they
// are no words: alone they make an empty dictionary, and beside a word they
// are never drawn nor counted.
TEST(BlankLinesTest, AloneTheyAreAnEmptyDictionaryBesideAWordNeverDrawn) {
    TempFolder folder;
    WriteBytes(folder.File("zorvane.dic"), "\r\n   \r\n\r\n");
    FakePrompter prompter;
    ProgramWindows blanks(prompter, folder.File("zorvane.dic"));
    EXPECT_EQ(blanks.WordCount(), QStringLiteral("3"));
    Click(blanks.Main(), "cbDict");
    EXPECT_EQ(prompter.warnings, QStringList(QStringLiteral("Dictionary is empty, please use "
                                                            "dictionary manager to add words to "
                                                            "dictionary !")));
    EXPECT_FALSE(Find<QCheckBox>(blanks.Main(), "cbDict").isChecked());

    std::string appleAndBlanks = "apple\r\n";
    for (int line = 0; line < 9; ++line) {
        appleAndBlanks += line % 2 == 0 ? "\r\n" : " \r\n";
    }
    TempFolder otherFolder;
    WriteBytes(otherFolder.File("zorvane.dic"), appleAndBlanks);
    FakePrompter otherPrompter;
    ProgramWindows apple(otherPrompter, otherFolder.File("zorvane.dic"));
    ExpectOnlyWordDrawnAndCounted(apple, "apple");
    EXPECT_TRUE(otherPrompter.warnings.isEmpty());
}

// ---- The size the program reads back ----

// A dictionary of exactly the most the program reads, with LF endings: saved
// with CR LF it would be refused at every later start. The manager refuses
// to add a word, keeps the old file when closed, and stays open with its
// words; closing again asks, as after any failed save.
TEST(DictionarySizeTest, NothingLargerThanTheProgramReadsIsWritten) {
    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    {
        const std::string line = std::string(1023, 'w') + "\n";
        std::ofstream out(path, std::ios::binary);
        for (std::uint64_t written = 0; written < kMaxReadFileBytes; written += line.size()) {
            out << line;
        }
    }
    ASSERT_EQ(fs::file_size(path), kMaxReadFileBytes);
    const auto modified = fs::last_write_time(path);
    FakePrompter prompter;
    ProgramWindows program(prompter, path);
    ASSERT_TRUE(prompter.errors.isEmpty());
    const QString words = program.WordCount();

    const QString tooLarge = QStringLiteral("The dictionary would be larger than 128 MiB, the most "
                                            "Zorvane can read back, so the file was not changed !");
    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("kiwi"));
        EXPECT_EQ(prompter.warnings,
                  QStringList(QStringLiteral("The dictionary cannot grow beyond 128 MiB, please "
                                             "remove words before adding more !")));
        EXPECT_EQ(program.WordCount(), words);

        program.Dict().close();
        EXPECT_EQ(prompter.errors, QStringList(tooLarge));
        EXPECT_TRUE(program.Dict().isVisible());
        EXPECT_EQ(program.WordCount(), words);

        prompter.answerYes = true;
        program.Dict().close();
        EXPECT_EQ(prompter.questions,
                  QStringList(tooLarge + QStringLiteral("\n\nClose the dictionary manager without "
                                                        "saving the dictionary ?")));
    });
    EXPECT_EQ(fs::file_size(path), kMaxReadFileBytes);
    EXPECT_EQ(fs::last_write_time(path), modified) << "the old file is kept";
}

// ---- No home folder ----

// A user the system does not know, without HOME: the dictionary would once
// have gone under the shared temporary folder. Now the program says once
// that it has no place for one and works without it.
TEST(NoHomeFolderTest, StartsWithoutADictionaryAndNeverUsesASharedFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as a user the system does not know";
    }
    constexpr uid_t kUnknownUser = 54321;
    ASSERT_EQ(::getpwuid(kUnknownUser), nullptr) << "the user must have no passwd entry";
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::all); // the program's folder, open to the user
    const std::string program = folder.File("zorvane");
    const fs::path shared = fs::temp_directory_path() / ".local/share/zorvane/zorvane.dic";
    const bool sharedExisted = fs::exists(shared);

    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string dataHome = data ? data : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    {
        const OrdinaryUser user(kUnknownUser);
        const std::optional<std::string> location = DictionaryLocation(program);
        EXPECT_EQ(location, std::nullopt);

        FakePrompter prompter;
        ProgramWindows windows(prompter, location);
        EXPECT_EQ(prompter.warnings,
                  QStringList(QStringLiteral("There is no home folder for this user, so Zorvane "
                                             "has no place for a dictionary and works without "
                                             "one !")));
        Click(windows.Main(), "cbDict");
        EXPECT_EQ(prompter.warnings.size(), 2);
        EXPECT_EQ(prompter.warnings.last(),
                  QStringLiteral("Dictionary is empty, please use dictionary manager to add words "
                                 "to dictionary !"));

        const QString noPlace = QStringLiteral(
            "There is no home folder for this user, so the dictionary cannot be saved !");
        windows.WithManagerOpen([&] {
            windows.Dict().close();
            EXPECT_FALSE(windows.Dict().isVisible()) << "nothing to save closes at once";
        });
        windows.WithManagerOpen([&] {
            windows.AddWord(QStringLiteral("kiwi"));
            windows.Dict().close();
            EXPECT_EQ(prompter.errors, QStringList(noPlace));
            EXPECT_TRUE(windows.Dict().isVisible());
            prompter.answerYes = true;
            windows.Dict().close();
            EXPECT_EQ(prompter.questions.size(), 1);
        });
        windows.Generate(QStringLiteral("3"));
        EXPECT_EQ(windows.Passwords().size(), 3U) << "the program works";
        EXPECT_EQ(prompter.warnings.size(), 2) << "said once";
    }
    if (!home.empty()) {
        ::setenv("HOME", home.c_str(), 1);
    }
    if (data != nullptr) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    EXPECT_EQ(fs::exists(shared), sharedExisted) << "nothing under the shared temporary folder";
}

// ---- Failures inside the manager ----

// A handler of the manager that fails shows the error box, and the manager goes on.
TEST(ManagerGuardTest, FailingAddShowsTheErrorAndTheManagerGoesOn) {
    TempFolder folder;
    FakePrompter prompter;
    ProgramWindows program(prompter, folder.File("zorvane.dic"));
    program.WithManagerOpen([&] {
        prompter.warningsToFail = 2;
        program.AddWord(QString()); // Enter, through the word box's filter
        Click(program.Dict(), "btAdd");
        EXPECT_EQ(prompter.errors, QStringList(2, QStringLiteral("Out of memory")));
        program.AddWord(QStringLiteral("kiwi"));
        EXPECT_EQ(program.DictionaryRows(), QStringList{"kiwi"});
        program.Dict().close();
    });
    EXPECT_EQ(ReadBytes(folder.File("zorvane.dic")), "kiwi\r\n");
}

// Running out of memory while the manager sorts on its threads reads "Out of
// memory", and the program goes on with the file kept.
TEST(ManagerGuardTest, FailingSortThreadShowsOutOfMemoryAndTheProgramGoesOn) {
    TempFolder folder;
    const std::string path = folder.File("zorvane.dic");
    WriteBytes(path, "pear\r\napple\r\n");
    FakePrompter prompter;
    ui::SortSliceHookForTesting() = [] { throw std::bad_alloc(); };
    std::optional<ProgramWindows> program;
    program.emplace(prompter, path);
    ui::SortSliceHookForTesting() = nullptr;
    EXPECT_EQ(prompter.errors, QStringList(QStringLiteral("Out of memory")));
    program->Generate(QStringLiteral("2"));
    EXPECT_EQ(program->Passwords().size(), 2U);
    program->WithManagerOpen([&] { program->Dict().close(); });
    EXPECT_EQ(ReadBytes(path), "pear\r\napple\r\n") << "words never read are never written over";
}

} // namespace
} // namespace zorvane::test
