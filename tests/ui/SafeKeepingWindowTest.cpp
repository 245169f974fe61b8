// What the windows do to keep the user's words and passwords safe: hostile or
// unreadable dictionaries are reported and kept, a dictionary that cannot be
// written never traps the user, every copy is the marked one, no run outgrows
// memory, cleared passwords are wiped, and nothing lands in the config folder.

#include "core/DictionaryLock.h"
#include "core/Generator.h"
#include "core/ListExport.h"
#include "core/SafeRead.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/MappedRange.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SharedFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowControls.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace zorvane::test {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// ---- Hostile and unreadable dictionaries ----

// A device that reads as endless zeros. Root gets its own node beside the
// dictionary, so that a save which wrongly wrote through the link would
// replace that node and never the system's /dev/zero; others cannot replace
// /dev/zero, so they link to it.
fs::path ZeroDevice(const fs::path& dictionary) {
    if (::geteuid() != 0) {
        return "/dev/zero";
    }
    const fs::path node = dictionary.parent_path() / "zero-device";
    EXPECT_EQ(::mknod(node.c_str(), S_IFCHR | 0600, ::makedev(1, 5)), 0);
    return node;
}

// Something other than a readable dictionary where the file should be.
struct HostileDictionary {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason; // what the error box gives after the file's name
    int namesTaken;     // earlier moved-aside files already beside it
};

const std::vector<HostileDictionary>& HostileDictionaries() {
    static const std::vector<HostileDictionary> cases = {
        {"named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "Is a named pipe, not a regular file", 0},
        {"link to a device", [](const fs::path& at) { fs::create_symlink(ZeroDevice(at), at); },
         "Is a device, not a regular file", 1},
        {"folder", [](const fs::path& at) { fs::create_directory(at); }, "Is a directory", 2},
        {"file over the size limit",
         [](const fs::path& at) {
             WriteBytes(at.string(), "secret\r\n");
             fs::resize_file(at, kMaxReadFileBytes + 1); // sparse: costs no disk
         },
         "File too large (the limit is 128 MiB)", 0},
    };
    return cases;
}

// The kind and size of what is at path, without following a link.
std::string Kind(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::fifo:
        return "fifo";
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::regular:
        return "file of " + std::to_string(fs::file_size(path)) + " bytes";
    default:
        return "other";
    }
}

// The names a dictionary is moved aside to, in the order they are tried.
fs::path MovedAsideName(const fs::path& dictionary, int number) {
    std::string name = dictionary.string() + ".unreadable";
    return number == 0 ? name : name + "." + std::to_string(number);
}

// Both windows come up with the open error and its reason. Closing the manager
// unchanged writes nothing; once its list is edited, the first save moves the
// old entry aside to a free name, says where, and writes the list in its place.
TEST(HostileDictionaryTest, ReportedAtStartAndMovedAsideBeforeTheFirstSave) {
    for (const HostileDictionary& hostile : HostileDictionaries()) {
        SCOPED_TRACE(hostile.name);
        TempFolder folder;
        const fs::path dictionary = folder.Path() / "zorvane.dic";
        hostile.make(dictionary);
        const std::string kind = Kind(dictionary);
        std::vector<fs::path> taken;
        for (int number = 0; number < hostile.namesTaken; ++number) {
            taken.push_back(MovedAsideName(dictionary, number));
            WriteBytes(taken.back().string(), "earlier\r\n");
        }
        const fs::path keptAs = MovedAsideName(dictionary, hostile.namesTaken);

        FakePrompter prompter;
        ProgramWindows program(prompter, dictionary.string());
        const QString openError =
            QStringLiteral("Cannot open file \"%1\". %2").arg(Q(dictionary), hostile.reason);
        EXPECT_EQ(prompter.errors, QStringList(2, openError));
        EXPECT_TRUE(program.Main().isVisible());
        program.Generate(QStringLiteral("2"));
        EXPECT_EQ(program.Passwords().size(), 2U) << "the main window works";

        program.WithManagerOpen([&] { program.Dict().close(); });
        EXPECT_EQ(Kind(dictionary), kind) << "an unchanged list writes nothing";
        EXPECT_TRUE(prompter.informations.isEmpty());
        EXPECT_EQ(prompter.errors, QStringList(3, openError)) << "the main window reloads";

        program.WithManagerOpen([&] {
            program.AddWord(QStringLiteral("kiwi"));
            program.Dict().close();
        });
        EXPECT_EQ(prompter.informations,
                  QStringList(QStringLiteral("The dictionary file could not be read. It was "
                                             "moved to \"%1\" so that none of its words are lost !")
                                  .arg(Q(keptAs))));
        EXPECT_EQ(Kind(keptAs), kind);
        EXPECT_EQ(ReadBytes(dictionary.string()), "kiwi\r\n");
        for (const fs::path& name : taken) {
            EXPECT_EQ(ReadBytes(name.string()), "earlier\r\n") << "never replaced";
        }
        EXPECT_EQ(prompter.errors.size(), 3) << "the new file reloads without an error";

        // Saved once, the new file is the dictionary: the next close writes it in place.
        program.WithManagerOpen([&] {
            program.AddWord(QStringLiteral("lime"));
            program.Dict().close();
        });
        EXPECT_EQ(prompter.informations.size(), 1);
        EXPECT_EQ(ReadBytes(dictionary.string()), "kiwi\r\nlime\r\n");
    }
}

// A dictionary that is a link, say into a synchronised folder, to a file that
// cannot be read: the file is moved aside in its own folder and the new one
// written there, so the link stays a link and the folder gets the words.
TEST(HostileDictionaryTest, LinkedFileIsMovedAsideInItsOwnFolderAndTheLinkStays) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "synced");
    const fs::path target = folder.Path() / "synced" / "words.dic";
    WriteBytes(target.string(), "secret\r\n");
    fs::resize_file(target, kMaxReadFileBytes + 1); // sparse: costs no disk
    const fs::path dictionary = folder.Path() / "zorvane.dic";
    fs::create_symlink("synced/words.dic", dictionary);

    FakePrompter prompter;
    ProgramWindows program(prompter, dictionary.string());
    EXPECT_EQ(prompter.errors.size(), 2) << "both windows report the file";
    program.WithManagerOpen([&] {
        program.AddWord(QStringLiteral("kiwi"));
        program.Dict().close();
    });

    const fs::path keptAs = folder.Path() / "synced" / "words.dic.unreadable";
    EXPECT_EQ(prompter.informations,
              QStringList(QStringLiteral("The dictionary file could not be read. It was "
                                         "moved to \"%1\" so that none of its words are lost !")
                              .arg(Q(keptAs))));
    EXPECT_EQ(fs::file_size(keptAs), kMaxReadFileBytes + 1);
    ASSERT_TRUE(fs::is_symlink(dictionary));
    EXPECT_EQ(fs::read_symlink(dictionary), "synced/words.dic");
    EXPECT_EQ(ReadBytes(target.string()), "kiwi\r\n");
}

// ---- Links another user placed in a shared folder ----

// Saving the list to a name where another user has placed a link, and closing
// the manager on a dictionary that is such a link: the name is taken, so the
// dialog asks before replacing; the save is refused with its reason, and the
// user's own file keeps its bytes and mode, whatever the kernel's setting.
TEST(SharedFolderLinkWindowTest, AnotherUsersLinkIsAskedAboutRefusedAndLeavesTheFile) {
    if (!CanActAsAnotherUser()) {
        GTEST_SKIP() << "needs root to act as a second user";
    }
    const QString readReason =
        QStringLiteral("Not following a link that another user placed in a shared folder");
    const QString reason = QStringLiteral(
        "Not following a link that belongs to the user nobody: only links of your own or of "
        "root are followed for writing, so nothing was written");
    ForEachKernelLinkRule([&] {
        for (const char* leadsTo : {"notes.txt", "new.txt"}) {
            SCOPED_TRACE(leadsTo);
            const SharedFolder folders;
            const fs::path notes = folders.Home() / "notes.txt";
            WriteBytes(notes.string(), "the user's own notes\n");
            fs::permissions(notes, fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::others_read);
            const fs::path list =
                folders.PlaceLinkAsAnotherUser("list.txt", folders.Home() / leadsTo);
            const fs::path dictionary =
                folders.PlaceLinkAsAnotherUser("zorvane.dic", folders.Home() / leadsTo);
            const auto homeBefore = Snapshot(folders.Home());
            const auto sharedBefore = Snapshot(folders.Shared());

            FakePrompter prompter;
            prompter.runDialogs = true;
            prompter.answerYes = true;
            prompter.fileToChoose = Q(list);
            ProgramWindows program(prompter, dictionary.string());
            const QString openError =
                QStringLiteral("Cannot open file \"%1\". %2").arg(Q(dictionary), readReason);
            EXPECT_EQ(prompter.errors, QStringList(2, openError)) << "both windows read it";
            prompter.errors.clear();

            program.Generate(QStringLiteral("3"));
            Click(program.Main(), "btnSaveToFile");
            ProgramWindows::WaitForSave(program.Main());
            EXPECT_EQ(prompter.questions,
                      QStringList(QStringLiteral("list.txt already exists.\nDo you want to "
                                                 "replace it?")));
            EXPECT_EQ(
                prompter.errors,
                QStringList(QStringLiteral("Cannot create file \"%1\". %2").arg(Q(list), reason)));

            prompter.errors.clear();
            prompter.answerYes = false; // keep the manager open after the failed save
            program.WithManagerOpen([&] {
                program.AddWord(QStringLiteral("kiwi"));
                program.Dict().close();
                ASSERT_EQ(prompter.errors.size(), 1);
                EXPECT_TRUE(prompter.errors.constFirst().startsWith(
                    QStringLiteral("Cannot create file \"%1\". %2").arg(Q(dictionary), reason)));
                prompter.answerYes = true;
                program.Dict().close(); // and give up the words
            });

            EXPECT_TRUE(Snapshot(folders.Home()) == homeBefore) << "nothing written";
            auto sharedAfter = Snapshot(folders.Shared());
            sharedAfter.erase(DictionaryLockPath("zorvane.dic")); // the user's own, empty
            EXPECT_TRUE(sharedAfter == sharedBefore) << "nothing written";
            EXPECT_EQ(fs::status(notes).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        }
    });
}

// ---- Targets that are no files ----

// Saving the list onto a named pipe or a device (through the user's own
// link) is refused with the reason, and the pipe or link stays as it was.
TEST(SpecialTargetWindowTest, PipeAndDeviceAreRefusedWithTheReason) {
    TempFolder temp;
    const fs::path fifo = temp.Path() / "list.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = temp.Path() / "null.txt";
    fs::create_symlink("/dev/null", device);
    for (const fs::path& target : {fifo, device}) {
        SCOPED_TRACE(target.string());
        FakePrompter prompter;
        prompter.answerYes = true;
        prompter.fileToChoose = Q(target);
        ProgramWindows program(prompter, (temp.Path() / "zorvane.dic").string());
        program.Generate(QStringLiteral("3"));
        Click(program.Main(), "btnSaveToFile");
        ProgramWindows::WaitForSave(program.Main());
        EXPECT_EQ(
            prompter.errors,
            QStringList(QStringLiteral("Cannot create file \"%1\". Is a named pipe, device or "
                                       "socket, which a save never replaces, so nothing "
                                       "was written")
                            .arg(Q(target))));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_TRUE(fs::is_character_file(device));
}

// ---- A dictionary that cannot be written ----

class UnwritableDictionaryTest : public ::testing::Test {
protected:
    UnwritableDictionaryTest() { WriteBytes(dictionary_.string(), "apple\r\n"); }

    // No file can replace a folder, so every save from now on fails.
    void BlockSaves() {
        fs::remove(dictionary_);
        fs::create_directory(dictionary_);
    }

    TempFolder folder_;
    const fs::path dictionary_ = folder_.Path() / "zorvane.dic";
    FakePrompter prompter_;
    ProgramWindows program_{prompter_, dictionary_.string()};
};

TEST_F(UnwritableDictionaryTest, ClosingAgainAsksAndYesClosesWithoutSaving) {
    program_.WithManagerOpen([&] {
        program_.AddWord(QStringLiteral("kiwi"));
        BlockSaves();
        program_.Dict().close();
        ASSERT_EQ(prompter_.errors.size(), 1);
        const QString failure = prompter_.errors.constFirst();
        EXPECT_TRUE(
            failure.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(Q(dictionary_))));
        EXPECT_TRUE(prompter_.questions.isEmpty()) << "the first failure only reports";
        EXPECT_TRUE(program_.Dict().isVisible());

        const QString question = failure + QStringLiteral("\n\nClose the dictionary manager "
                                                          "without saving the dictionary ?");
        prompter_.answerYes = false;
        program_.Dict().close();
        EXPECT_EQ(prompter_.questions, QStringList(question));
        EXPECT_TRUE(program_.Dict().isVisible()) << "No keeps the manager open";
        EXPECT_EQ(program_.DictionaryRows(), (QStringList{"apple", "kiwi"}));

        prompter_.answerYes = true;
        program_.Dict().close();
        EXPECT_EQ(prompter_.questions, QStringList(2, question));
        EXPECT_FALSE(program_.Dict().isVisible()) << "Yes closes";
    });
    ASSERT_EQ(prompter_.errors.size(), 2);
    EXPECT_TRUE(prompter_.errors[1].startsWith(QStringLiteral("Cannot open file")))
        << "the main window's reload";
    EXPECT_TRUE(fs::is_directory(dictionary_)) << "nothing was written";
}

// The main window draws from the manager's own list once it has saved it;
// words the manager then holds unsaved never reach a password.
TEST_F(UnwritableDictionaryTest, WordsLeftUnsavedNeverReachTheMainWindow) {
    program_.WithManagerOpen([&] {
        program_.AddWord(QStringLiteral("kiwi"));
        program_.Dict().close();
    });
    ASSERT_EQ(program_.Main().DictionaryWords(), (WordList{"apple", "kiwi"}));

    prompter_.answerYes = true;
    program_.WithManagerOpen([&] {
        program_.AddWord(QStringLiteral("lime"));
        BlockSaves();
        program_.Dict().close(); // reports the failure
        program_.Dict().close(); // asks, and Yes closes without saving
    });
    ASSERT_EQ(prompter_.errors.size(), 2) << "the failed save and the failed reload";
    EXPECT_TRUE(program_.Main().DictionaryWords().empty()) << "what the reload found";
    Click(program_.Main(), "cbDict");
    EXPECT_EQ(prompter_.warnings.size(), 1) << "no word to draw";
    EXPECT_FALSE(Find<QCheckBox>(program_.Main(), "cbDict").isChecked());
}

// ---- Clipboard ----

class ResultListTest : public ::testing::Test {
protected:
    ResultListTest() : program_(prompter_, folder_.File("zorvane.dic")) {
        program_.Generate(QStringLiteral("5"));
        list_.setFocus();
    }

    void SelectRows(std::initializer_list<int> rows) {
        list_.setCurrentIndex(list_.model()->index(*rows.begin(), 1));
        list_.clearSelection();
        for (const int row : rows) {
            list_.selectionModel()->select(list_.model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    TempFolder folder_;
    FakePrompter prompter_;
    ProgramWindows program_;
    QTableView& list_ = Find<QTableView>(program_.Main(), "lvwPass");
};

TEST_F(ResultListTest, EveryWayOfCopyingPlacesTheSelectedRowsMarkedSecret) {
    const std::vector<std::string> all = program_.Passwords();
    const std::string expected = BuildClipboardText(std::vector<std::string>{all[1], all[3]});
    QAction& menuItem = Find<QAction>(program_.Main(), "Copylisttoclipboard1");
    std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"Ctrl+C", [&] { QTest::keyClick(&list_, Qt::Key_C, Qt::ControlModifier); }},
        {"Ctrl+Insert", [&] { QTest::keyClick(&list_, Qt::Key_Insert, Qt::ControlModifier); }},
        // The keyboard's own Copy key (XF86Copy), which QTest cannot type.
        {"Copy key",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Copy, Qt::NoModifier);
             QApplication::sendEvent(&list_, &press);
         }},
        {"button", [&] { Click(program_.Main(), "btnCopyClip"); }},
        {"menu item", [&] { menuItem.trigger(); }},
    };
    // The list's context menu holds its commands as actions.
    EXPECT_EQ(list_.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_FALSE(list_.actions().isEmpty());
    for (QAction* action : list_.actions()) {
        ways.emplace_back("context menu: " + action->text().toStdString(),
                          [action] { action->trigger(); });
    }
    for (const auto& [name, copy] : ways) {
        SCOPED_TRACE(name);
        SelectRows({3, 1});
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        copy();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text().toStdString(), expected);
        EXPECT_EQ(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    }
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST(ClipboardAtExitTest, ClearedOnlyWhileItHoldsTheProgramsText) {
    for (const bool copiedElsewhereSince : {false, true}) {
        SCOPED_TRACE(copiedElsewhereSince ? "copied elsewhere since" : "still the passwords");
        TempFolder folder;
        FakePrompter prompter;
        {
            ProgramWindows program(prompter, folder.File("zorvane.dic"));
            program.Generate(QStringLiteral("3"));
            program.CopyAll();
            ASSERT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
            if (copiedElsewhereSince) {
                QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
            }
        } // the program ends with its windows
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  copiedElsewhereSince ? QStringLiteral("the user's own") : QString());
    }
}

// ---- Memory for a run ----

// Quantity and Length take at most 5 and 2 digits, so only a long dictionary
// word can make a list too large to hold.
TEST(RunMemoryTest, RunThatCouldOutgrowTheLimitIsRefusedAndKeepsTheList) {
    TempFolder folder;
    WriteBytes(folder.File("zorvane.dic"), std::string(1'000'000, 'w') + "\r\n");
    FakePrompter prompter;
    ProgramWindows program(prompter, folder.File("zorvane.dic"));
    program.Generate(QStringLiteral("3"));
    const std::vector<std::string> before = program.Passwords();
    Click(program.Main(), "cbDict");
    program.Generate(QStringLiteral("99999"));
    EXPECT_EQ(prompter.errors,
              QStringList(QStringLiteral(
                  "This list would take more than 1 GB of memory, please choose a smaller "
                  "quantity, a shorter length or shorter dictionary words !")));
    EXPECT_TRUE(program.Passwords() == before) << "the list is as it was";
}

TEST(ErrorGuardTest, OutOfMemoryReadsAsPlainWords) {
    FakePrompter prompter;
    ui::RunGuarded(prompter, nullptr, [] { throw std::bad_alloc(); });
    ui::RunGuarded(prompter, nullptr, [] { throw std::runtime_error("Cannot open clipboard"); });
    EXPECT_EQ(prompter.errors, (QStringList{"Out of memory", "Cannot open clipboard"}));
}

// ---- Wiping ----

// Where each password's bytes are, to look at them before their memory is freed.
// The block of the list's rows as it stands.
struct HeldBlock {
    const char* bytes;
    std::size_t size;
};

HeldBlock HeldRows(ProgramWindows& program) {
    const PasswordBlock& rows = program.Main().Passwords().Passwords();
    return {rows.Bytes(), rows.ByteCount()};
}

bool AllZero(const HeldBlock& held) {
    return std::all_of(held.bytes, held.bytes + held.size, [](char c) { return c == 0; });
}

// The rows are zero by the time the list lets go of them, and Clear List
// gives their memory back to the system.
TEST(WipeTest, ClearListAndANewRunWipeTheOldPasswordsFirst) {
    for (const char* length : {"8", "40"}) {
        SCOPED_TRACE(std::string("length ") + length);
        TempFolder folder;
        FakePrompter prompter;
        ProgramWindows program(prompter, folder.File("zorvane.dic"));
        Type(program.Main(), "edLen", QString::fromLatin1(length));
        HeldBlock held{};
        int resets = 0;
        QObject::connect(&program.Main().Passwords(), &QAbstractItemModel::modelAboutToBeReset,
                         [&] {
                             ++resets;
                             EXPECT_TRUE(AllZero(held)) << "freed unwiped";
                         });
        for (const char* button : {"btnClearList", "btnGenerate"}) {
            SCOPED_TRACE(button);
            program.Generate(QStringLiteral("4"));
            held = HeldRows(program);
            ASSERT_FALSE(AllZero(held));
            const int before = resets;
            Click(program.Main(), button);
            EXPECT_EQ(resets, before + 1);
            if (std::string_view(button) == "btnClearList") {
                EXPECT_FALSE(Mapped(held.bytes, held.size)) << "the memory is given back";
            }
        }
    }
}

// ---- No settings file ----

// Every entry under root, for a failure message.
std::string Entries(const fs::path& root) {
    std::string entries;
    if (fs::exists(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            entries += entry.path().string() + " ";
        }
    }
    return entries;
}

// The files under root, for a failure message. GTK makes its empty folders
// in the config folder as soon as it starts, whatever the program does.
std::string Files(const fs::path& root) {
    std::string files;
    if (fs::exists(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_directory()) {
                files += entry.path().string() + " ";
            }
        }
    }
    return files;
}

// Runs the helper program zorvane_no_settings_child, which lives the
// program's life with the save dialog, with fresh config and home folders,
// started by launcher (empty: directly) with the extra environment; nothing
// may be recorded there.
void ExpectNothingRecorded(const QStringList& launcher,
                           const std::vector<std::pair<QString, QString>>& extraEnvironment) {
    TempFolder folder;
    const fs::path config = folder.Path() / "config";
    const fs::path home = folder.Path() / "home";
    const fs::path work = folder.Path() / "work";
    for (const fs::path& made : {config, home, work}) {
        fs::create_directory(made);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Q(config));
    environment.insert(QStringLiteral("HOME"), Q(home));
    for (const auto& [name, value] : extraEnvironment) {
        environment.insert(name, value);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = launcher;
    arguments << QStringLiteral(ZORVANE_NO_SETTINGS_CHILD) << Q(work);
    child.start(arguments.takeFirst(), arguments);
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(Files(config), "");
    EXPECT_EQ(Files(home / ".config"), "");
    EXPECT_EQ(Entries(home / ".local"), "") << "no recent files";
}

TEST(NoSettingsFileTest, NothingIsWrittenToTheConfigFolder) {
    ExpectNothingRecorded({}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
}

// Where the desktop asks for GTK's dialogs (GNOME), they would record the
// saved list among the recent files: the save dialog stays Qt's own.
TEST(NoSettingsFileTest, NothingIsRecordedUnderTheGtkDesktopTheme) {
    const QString theme = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platformthemes/libqgtk3.so");
    const QString virtualScreen = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (!QFileInfo::exists(theme) || virtualScreen.isEmpty()) {
        GTEST_SKIP() << "needs Qt's GTK theme plug-in and xvfb-run (scripts/setup.sh --test)";
    }
    ExpectNothingRecorded({virtualScreen, QStringLiteral("-a")},
                          {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                           {QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3")}});
}

// ---- The process ----

// The owner of /proc/<pid>/status: root for a process that is not dumpable,
// otherwise the process's own user.
std::optional<uid_t> StatusOwner(qint64 pid) {
    struct stat info {};
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    if (::stat(status.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_uid;
}

// The line of /proc/<pid>/<file> that starts with label.
std::string ProcLine(qint64 pid, const char* file, std::string_view label) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(label, 0) == 0) {
            return line;
        }
    }
    return {};
}

TEST(ProcessTest, RunningProgramIsNotDumpableAndMakesNoCoreFile) {
    // Ownership only tells when the program runs as someone other than root.
    const bool asRoot = ::geteuid() == 0;
    TempFolder data;
    if (asRoot) {
        ASSERT_EQ(::chown(data.Path().c_str(), kNobody, kNobody), 0);
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Q(data.Path()));
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([asRoot] {
        // A core file would be allowed if the program did not forbid it.
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max;
        ::setrlimit(RLIMIT_CORE, &core);
        if (asRoot &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(99);
        }
    });
    program.start(QStringLiteral(ZORVANE_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const qint64 pid = program.processId();
    const std::string userLine = ProcLine(pid, "status", "Uid:");
    EXPECT_EQ(userLine.find("\t0\t"), std::string::npos) << "runs as root: " << userLine;
    // Started means the program is running, as its user, from its first instruction.
    const bool undumpable =
        QTest::qWaitFor([pid] { return StatusOwner(pid) == std::optional<uid_t>(0); }, 10000);
    const std::string coreLimit = ProcLine(pid, "limits", "Max core file size");
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(10000);
    ASSERT_TRUE(stillRunning) << "the program ended early: " << program.exitCode();
    EXPECT_TRUE(undumpable);
    EXPECT_NE(coreLimit.find(" 0 "), std::string::npos) << coreLimit;
}

} // namespace
} // namespace zorvane::test
