// The main window driven as a user would: typing into the boxes, the
// arrows, clicks on buttons and rows, menu commands and their keys, against
// a dictionary file and list files in a private folder.

#include "core/ListExport.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UiTabStops.h"
#include "tests/support/WindowControls.h"
#include "ui/OptionControls.h"
#include "ui/PasswordListModel.h"
#include "ui/UpDown.h"
#include "ui/untMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zorvane::test {
namespace {

using ui::TfrmMain;

// Compared whole, so every character counts, the space before the exclamation mark included.
const QString kEmptyDictionaryWarning = QStringLiteral(
    "Dictionary is empty, please use dictionary manager to add words to dictionary !");

// GoogleTest builds a new fixture object for each test, so no folder, recorded message or window
// passes from one test to the next. A test calls Open() before it uses Find, Click, Type or the
// helpers built on them, because they dereference window_, which is null until then.
class MainWindowTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against paths
    // in a folder that was not created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString PathInFolder(const QString& name) const { return folder_.filePath(name); }

    // Opening with WriteOnly truncates, so the bytes given become the whole file, and an empty
    // array leaves an empty file. The data is on disk when the helper returns, because the QFile
    // closes as it goes out of scope. A call after Open() changes only the file; the window takes
    // the words in when btnDict is clicked.
    void WriteDictionary(const QByteArray& bytes) {
        QFile file(PathInFolder(QStringLiteral("zorvane.dic")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The window as the program makes it, shown and active.
    TfrmMain& Open() {
        // The path is passed whether or not the file exists. A test that has not called
        // WriteDictionary therefore starts the window with no dictionary file at all.
        window_ = std::make_unique<TfrmMain>(
            prompter_, PathInFolder(QStringLiteral("zorvane.dic")).toStdString());
        window_->show();
        window_->activateWindow();
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // this function returns a reference. The wait matters to tests that read or move the
        // keyboard focus, which needs an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    // The call is qualified with test:: because this member hides the free function of the same
    // name; the same holds for Click and Type below.
    template <typename Control> Control& Find(const char* name) const {
        return test::Find<Control>(*window_, name);
    }
    void Click(const char* button) { test::Click(*window_, button); }
    void Type(const char* box, const QString& text) { test::Type(*window_, box, text); }

    // Both boxes are typed again on each call, so a number left by an earlier run does not carry
    // over. The content type, case and dictionary options stay as the test last set them.
    void Generate(const QString& quantity, const QString& length = QStringLiteral("10")) {
        Type("edQty", quantity);
        Type("edLen", length);
        Click("btnGenerate");
    }

    // What the result list shows, column by column.
    QStringList Shown(int column) const {
        // Reads the model behind the view, so rows scrolled out of sight are included.
        const QAbstractItemModel& model = *Find<QTableView>("lvwPass").model();
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row) {
            texts.append(model.index(row, column).data().toString());
        }
        return texts;
    }

    QStringList ShownPasswords() const { return Shown(ui::PasswordListModel::PasswordColumn); }

    // A Ctrl+click toggles one row and leaves the others as they are, so clicking a selected row
    // again takes it out of the selection. visualRect answers in viewport coordinates, which is
    // why the click goes to the viewport and not to the view.
    void CtrlClickRow(int row) {
        QTableView& view = Find<QTableView>("lvwPass");
        const QRect cell = view.visualRect(view.model()->index(row, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    }

    // Qt keeps override cursors on a stack and returns null once it is empty, so a busy cursor
    // that was set and not taken back shows up here.
    static bool CursorRestored() { return QGuiApplication::overrideCursor() == nullptr; }

    // Members are destroyed in reverse order of declaration, so the window goes first, while the
    // prompter it was given and the folder holding its files still exist. Keep window_ last.
    FakePrompter prompter_;
    QTemporaryDir folder_;
    std::unique_ptr<TfrmMain> window_;
};

// The marker text keeps a file that cannot be opened apart from one that is empty, so a comparison
// with empty text fails when the file is missing.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Other tests build on these defaults: they count key presses from the first content type, take
// one click on cbDict to turn it on, and expect a prefix until rbSuffix is chosen.
TEST_F(MainWindowTest, StartsWithTheDefaultOptions) {
    TfrmMain& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvane"));
    // The size as drawn is the least; the desktop's font may need more.
    EXPECT_EQ(window.size(), QSize(583, 524).expandedTo(window.minimumSizeHint()));
    // Equality with the application's font shows that the window follows the desktop's choice and
    // does not set a font of its own.
    EXPECT_EQ(window.font(), QApplication::font());
    EXPECT_EQ(Find<QLineEdit>("edQty").text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLineEdit>("edLen").text(), QStringLiteral("10"));
    EXPECT_EQ(Find<QComboBox>("cboType").currentText(), QStringLiteral("Alphabets"));
    EXPECT_EQ(Find<QComboBox>("cboType").count(), 6);
    EXPECT_FALSE(Find<QCheckBox>("cbDict").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("rbPrefix").isChecked());
    EXPECT_TRUE(Find<QRadioButton>("rbRandom").isChecked());
    EXPECT_FALSE(Find<QCheckBox>("cbMixed").isChecked());
    EXPECT_EQ(Shown(0), QStringList());
    const QTableView& list = Find<QTableView>("lvwPass");
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sr No"));
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Password"));
    EXPECT_EQ(list.columnWidth(0), 80);
    EXPECT_GE(list.columnWidth(1), 200);
    // The titles reach the list's right edge: no blank strip after them.
    EXPECT_EQ(list.horizontalHeader()->length(), list.viewport()->width());
}

// The controls are not laid over one another, and the result list takes the
// room a larger window gives.
TEST_F(MainWindowTest, ControlsKeepTheirPlacesAndTheListGrows) {
    TfrmMain& window = Open();
    // A widget's own position is relative to its parent, so the corners are mapped to the window
    // to make controls in different parents comparable.
    const auto place = [this](const char* name) {
        QWidget& control = Find<QWidget>(name);
        return QRect(control.mapTo(window_.get(), QPoint(0, 0)), control.size());
    };
    const std::vector<const char*> rowOfOptions = {"GroupBox1", "GroupBox2", "lvwPass",
                                                   "btnGenerate"};
    // A name is not compared with itself, as a rectangle always intersects itself. Each pair comes
    // up twice, once in either order, which does no harm.
    for (const char* first : rowOfOptions) {
        for (const char* second : rowOfOptions) {
            if (first != second) {
                EXPECT_FALSE(place(first).intersects(place(second))) << first << " " << second;
            }
        }
    }
    // QRect::right() is the last column inside the rectangle, so a strict less-than allows
    // neighbours to touch but not to share a column. A box at 10 that is 100 wide ends at 109, and
    // one starting at 110 passes.
    EXPECT_LT(place("GroupBox1").right(), place("GroupBox2").left());
    EXPECT_LT(place("GroupBox1").bottom(), place("GroupBox3").top());
    EXPECT_LT(place("lvwPass").right(), place("btnGenerate").left());
    const QSize before = place("lvwPass").size();
    const QSize windowBefore = window.size();
    window.resize(windowBefore + QSize(200, 150));
    // Layout work can wait in the event queue after a resize, so the queue is run before the new
    // size is read.
    QApplication::processEvents();
    // The list takes the whole gain, all 200 pixels across and all 150 down, so no other control
    // may take a share of it.
    EXPECT_EQ(place("lvwPass").size(), before + QSize(200, 150));
    // This is a check for "at least 137 by 25", because expandedTo takes the larger width and the
    // larger height. A button of 150 by 25 gives 150 by 25 and matches; one of 120 by 25 gives 137
    // by 25 and fails.
    EXPECT_EQ(place("btnDict").size(), QSize(137, 25).expandedTo(place("btnDict").size()));
}

// Tab visits the General page's controls in the order of the .ui file's tab
// stops, the list and the buttons after the options; inside a group of radio
// buttons the arrow keys move, so Tab stops there once, on the chosen option,
// so that Space cannot change it by accident.
TEST_F(MainWindowTest, TabGoesThroughGroupsListAndButtons) {
    TfrmMain& window = Open();
    const QStringList stops = WhereTabLands(window, UiTabStopsOn(Find<QWidget>("tsGeneral")));
    // Exactly one button of each radio group may be among the stops. None would put the group out
    // of Tab's reach, and two would mean that Tab walks through the options.
    for (const ui::OptionControl& row : ui::GeneralControls()) {
        if (row.kind == ui::ControlKind::RadioGroup) {
            EXPECT_EQ(std::ranges::count_if(row.buttons,
                                            [&stops](const ui::RadioChoice& button) {
                                                return stops.contains(
                                                    QString::fromLatin1(button.name));
                                            }),
                      1)
                << row.name << " is not stopped at once";
        }
    }
    const QStringList listAndButtons = {"lvwPass",      "btnGenerate",   "btnClearList",
                                        "btnCopyClip",  "btnSaveToFile", "btnDict",
                                        "btnPassphrase"};
    // last() may not be asked for more entries than the list holds, so this has to be fatal.
    // Strictly greater also ensures that a stop comes before the list, so the walk below starts on
    // an option.
    ASSERT_GT(stops.size(), listAndButtons.size());
    EXPECT_EQ(ToStd(stops.last(listAndButtons.size())), ToStd(listAndButtons));
    Find<QWidget>(stops.first().toLatin1().constData()).setFocus();
    QStringList visited;
    // One step more than there are stops shows that Tab wraps round: with stops A, B and C the
    // names visited are A, B, C, A. The name is recorded before the key is pressed, so the
    // starting control counts as the first.
    for (qsizetype step = 0; step < stops.size() + 1; ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(ToStd(visited), ToStd(stops + QStringList{stops.first()}));
}

// One row of the parameter table. typeIndex is the number of Down presses from the first entry of
// cboType, and name also becomes the end of the test's name, so it may hold only letters, digits
// and underscores.
struct ContentCase {
    const char* name;
    int typeIndex;
    const char* caseButton;
    const char* pattern; // every password of 10 generated characters
};

// GoogleTest finds this through the namespace of its argument, so it must stay in the namespace of
// ContentCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ContentCase& content, std::ostream* out) {
    *out << content.name;
}

// MainWindowTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ContentTypeTest : public MainWindowTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ContentTypeTest, GenerateShowsNumberedPasswordsOfTheChosenKind) {
    Open();
    // The box starts on entry 0 and each press moves one entry on, so a typeIndex of 2 means two
    // presses and selects the third entry.
    for (int step = 0; step < GetParam().typeIndex; ++step) {
        QTest::keyClick(&Find<QComboBox>("cboType"), Qt::Key_Down);
    }
    // The case button is clicked for types without letters too: Numeric_Upper still expects ten
    // plain digits, so the choice must have no effect there.
    Click(GetParam().caseButton);
    Generate(QStringLiteral("25"));

    EXPECT_EQ(Shown(0).size(), 25);
    EXPECT_EQ(Shown(0).constFirst(), QStringLiteral("1"));
    EXPECT_EQ(Shown(0).constLast(), QStringLiteral("25"));
    const QRegularExpression pattern(QString::fromLatin1(GetParam().pattern));
    for (const QString& password : ShownPasswords()) {
        EXPECT_TRUE(pattern.match(password).hasMatch()) << password.toStdString();
    }
    EXPECT_TRUE(CursorRestored());
}

// The patterns show that the kinds take turns in a fixed order and only the character within a
// kind varies. With rbRandom, letters alternate between lower and upper case, starting with lower.
// AlphaNumeric_Random repeats digit, lower, digit, upper twice for eight characters, then adds a
// digit and a lower-case letter to reach ten. All_Random is three rounds of digit, symbol and
// letter, then a last digit.
INSTANTIATE_TEST_SUITE_P(
    EveryType, ContentTypeTest,
    ::testing::Values(
        ContentCase{"Alphabets_Random", 0, "rbRandom", "^([a-z][A-Z]){5}$"},
        ContentCase{"Alphabets_Upper", 0, "rbUpper", "^[A-Z]{10}$"},
        ContentCase{"Alphabets_Lower", 0, "rbLower", "^[a-z]{10}$"},
        ContentCase{"Numeric_Upper", 1, "rbUpper", "^[0-9]{10}$"},
        ContentCase{"AlphaNumeric_Random", 2, "rbRandom", "^([0-9][a-z][0-9][A-Z]){2}[0-9][a-z]$"},
        ContentCase{"SpecialCharacters", 3, "rbRandom", "^[!@#$&*%]{10}$"},
        ContentCase{"AlphaSpecial_Lower", 4, "rbLower", "^([!@#$&*%][a-z]){5}$"},
        ContentCase{"All_Random", 5, "rbRandom",
                    "^[0-9][!@#$&*%][a-z][0-9][!@#$&*%][A-Z][0-9][!@#$&*%][a-z][0-9]$"}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// The word counts towards the length: "Kiwi" takes four of the ten characters and six are
// generated. The line ending in the file must not become part of the word, or the suffix check
// would fail on it.
TEST_F(MainWindowTest, DictionaryWordGoesFirstOrLast) {
    WriteDictionary("Kiwi\r\n");
    Open();
    Click("cbDict");
    ASSERT_TRUE(Find<QCheckBox>("cbDict").isChecked());
    Generate(QStringLiteral("5"));
    for (const QString& password : ShownPasswords()) {
        EXPECT_TRUE(password.startsWith(QStringLiteral("Kiwi"))) << password.toStdString();
        EXPECT_EQ(password.size(), 10);
    }
    // rbPrefix is on from the start, so the first run put the word in front. The second run needs
    // only the button, because the boxes still hold 5 and 10.
    Click("rbSuffix");
    Click("btnGenerate");
    for (const QString& password : ShownPasswords()) {
        EXPECT_TRUE(password.endsWith(QStringLiteral("Kiwi"))) << password.toStdString();
    }
}

// Typed numbers are not held to the arrows' range, nor checked as they are typed.
TEST_F(MainWindowTest, TypedQuantityAndLengthAreUsedAsTheyStand) {
    // rows and passwordLength are what the run should give, not what was typed; the two differ
    // where the input is cut short.
    struct Case {
        const char* quantity;
        const char* length;
        int rows;
        int passwordLength;
    };
    // Zero and negative quantities give an empty list without an error, a leading space is
    // accepted, and a length of 0 gives rows with empty passwords. "123456" is cut to its first
    // five characters and "999" to its first two, giving 12345 rows of 99 characters, both beyond
    // what the arrows reach.
    Open();
    for (const Case& run : {Case{"0", "10", 0, 0}, Case{"-3", "10", 0, 0}, Case{" 7", "0", 7, 0},
                            Case{"123456", "999", 12345, 99}}) {
        Generate(QString::fromLatin1(run.quantity), QString::fromLatin1(run.length));
        const QStringList passwords = ShownPasswords();
        EXPECT_EQ(passwords.size(), run.rows) << run.quantity;
        // constLast() may not be called on an empty list, which is what the first two cases give.
        if (!passwords.isEmpty()) {
            EXPECT_EQ(passwords.constLast().size(), run.passwordLength) << run.quantity;
        }
    }
    // The boxes still hold the last case, so they show the cut text itself and not only its effect
    // on the list.
    EXPECT_EQ(Find<QLineEdit>("edQty").text(), QStringLiteral("12345"));
    EXPECT_EQ(Find<QLineEdit>("edLen").text(), QStringLiteral("99"));
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST_F(MainWindowTest, NotANumberIsReportedAndKeepsTheList) {
    struct Case {
        const char* quantity;
        const char* length;
        const char* error;
    };
    Open();
    // A good run first, so that there are three rows the failed runs could lose.
    Generate(QStringLiteral("3"));
    const QStringList before = ShownPasswords();
    ASSERT_EQ(before.size(), 3);
    // The whole text must be a number: "1x" is refused, not read as 1. The third case has a valid
    // quantity, so its message must name the length box and its run must stop before any of the
    // five rows replace the old ones.
    for (const Case& run : {Case{"abc", "10", "Quantity: 'abc' is not a valid integer value"},
                            Case{"", "10", "Quantity: '' is not a valid integer value"},
                            Case{"5", "1x", "Length: '1x' is not a valid integer value"}}) {
        // The prompter collects messages, so without clearing it the second case would find the
        // first one's error as well.
        prompter_.errors.clear();
        Generate(QString::fromLatin1(run.quantity), QString::fromLatin1(run.length));
        EXPECT_EQ(prompter_.errors, QStringList{QString::fromLatin1(run.error)});
        EXPECT_EQ(ShownPasswords(), before) << run.quantity;
        EXPECT_TRUE(CursorRestored());
    }
}

TEST_F(MainWindowTest, ArrowsStepTheNumberWithinTheirRange) {
    struct Case {
        const char* box;
        const char* spinner;
        const char* typed;
        bool up;
        const char* after;
    };
    Open();
    // The results fit a step of one followed by holding the number within the range, 0 to 10000
    // for the quantity and 0 to 30 for the length. So 99999 stepped down gives 10000 and not
    // 99998, and -5 stepped up gives 0 and not -4.
    for (const Case& step :
         {Case{"edQty", "UpDown1", "1", true, "2"}, Case{"edQty", "UpDown1", "0", false, "0"},
          Case{"edQty", "UpDown1", "10000", true, "10000"},
          Case{"edQty", "UpDown1", "99999", false, "10000"},
          Case{"edLen", "UpDown2", "10", false, "9"}, Case{"edLen", "UpDown2", "30", true, "30"},
          Case{"edLen", "UpDown2", "-5", true, "0"}}) {
        Type(step.box, QString::fromLatin1(step.typed));
        ui::UpDown& spinner = Find<ui::UpDown>(step.spinner);
        QTest::mouseClick(step.up ? spinner.UpButton() : spinner.DownButton(), Qt::LeftButton);
        EXPECT_EQ(Find<QLineEdit>(step.box).text(), QString::fromLatin1(step.after))
            << step.box << " " << step.typed;
    }
    // The arrow keys in a box step it as well.
    Type("edLen", QStringLiteral("7"));
    QTest::keyClick(&Find<QLineEdit>("edLen"), Qt::Key_Up);
    EXPECT_EQ(Find<QLineEdit>("edLen").text(), QStringLiteral("8"));
}

// The box must refuse to stay ticked while there are no words, and must accept the tick once the
// words have been reloaded, without the window being opened again.
TEST_F(MainWindowTest, UseDictionaryNeedsWords) {
    Open();
    Click("cbDict");
    EXPECT_EQ(prompter_.warnings, QStringList{kEmptyDictionaryWarning});
    EXPECT_FALSE(Find<QCheckBox>("cbDict").isChecked());

    WriteDictionary("pear\r\n");
    Click("btnDict"); // without a manager linked, the words are still reloaded
    Click("cbDict");
    EXPECT_TRUE(Find<QCheckBox>("cbDict").isChecked());
    // The warnings are not cleared in between, so a count of one shows that the second click on
    // cbDict added none.
    EXPECT_EQ(prompter_.warnings.size(), 1);
}

// The manager's close rewrites the file; the window reads it again afterwards.
TEST_F(MainWindowTest, WordsEmptiedInTheManagerStopTheNextRun) {
    WriteDictionary("pear\r\n");
    TfrmMain& window = Open();
    int managerShown = 0;
    // Sender and receiver live on the same thread, so the slot runs inside the signal. The file is
    // therefore already empty when the window goes on to read it again, still within the click on
    // btnDict.
    QObject::connect(&window, &TfrmMain::DictionaryManagerRequested, &window, [&] {
        ++managerShown;
        WriteDictionary("");
    });
    Click("cbDict");
    Generate(QStringLiteral("4"));
    // The rows must be there first, or the empty list at the end would prove nothing.
    ASSERT_EQ(ShownPasswords().size(), 4);

    Click("btnDict");
    EXPECT_EQ(managerShown, 1);
    EXPECT_TRUE(window.DictionaryWords().empty());
    // Losing the words does not clear the tick, so the next run still asks for a word and finds
    // none. That run reports the error and leaves the list empty, unlike a run refused for a bad
    // number, which keeps the old rows.
    EXPECT_TRUE(Find<QCheckBox>("cbDict").isChecked());
    Click("btnGenerate");
    EXPECT_EQ(prompter_.errors, QStringList{QStringLiteral("List index out of bounds (0)")});
    EXPECT_TRUE(ShownPasswords().isEmpty());
    EXPECT_TRUE(CursorRestored());
}

TEST_F(MainWindowTest, ClearListEmptiesTheView) {
    Open();
    Generate(QStringLiteral("6"));
    Click("btnClearList");
    EXPECT_TRUE(ShownPasswords().isEmpty());
    EXPECT_TRUE(CursorRestored());
}

TEST_F(MainWindowTest, SavedFileIsTheListTextOwnerOnly) {
    Open();
    Generate(QStringLiteral("5"));
    // The button and the menu command must do the same, so both run through one set of checks. The
    // name's prefix decides how each is driven, since a button is clicked and a QAction is
    // triggered.
    for (const char* command : {"btnSaveToFile", "Savelisttotextfile1"}) {
        const QString path = PathInFolder(QString::fromLatin1(command) + ".txt");
        prompter_.fileToChoose = path;
        if (std::string(command).starts_with("btn")) {
            Click(command);
        } else {
            Find<QAction>(command).trigger();
        }
        // The click returns before the file is finished, so the bytes and the mode may be read
        // only after this wait.
        ProgramWindows::WaitForSave(*window_);
        EXPECT_EQ(ReadFile(path).toStdString(), BuildListFileText(ToStd(ShownPasswords())));
        // The word struct is needed here, because the function stat hides the type of the same
        // name.
        struct stat info {};
        ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
        // The mask drops the file type bits and keeps the permissions; 0600 is read and write for
        // the owner and nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600U);
    }
    EXPECT_EQ(prompter_.fileDialogsShown, 2);
    // The text file is the first type offered, and the default.
    EXPECT_EQ(prompter_.lastDialogFilter,
              QStringLiteral("Text Document (*.txt);;CSV file (*.csv)"));
    EXPECT_EQ(prompter_.lastDialogSuffix, QStringLiteral("txt"));
    const auto& dialog = Find<QFileDialog>("dlgSave");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(CursorRestored());
}

TEST_F(MainWindowTest, SaveAsksNothingWithoutRowsAndWritesNothingWhenCancelled) {
    Open();
    Click("btnSaveToFile");
    // With an empty list the command ends before the dialog is shown.
    EXPECT_EQ(prompter_.fileDialogsShown, 0);

    Generate(QStringLiteral("2"));
    // An empty file name is how the prompter plays a cancelled dialog. The dialog still counts as
    // shown, and no file may appear in the folder.
    prompter_.fileToChoose.clear();
    Click("btnSaveToFile");
    EXPECT_EQ(prompter_.fileDialogsShown, 1);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList());
}

TEST_F(MainWindowTest, UncreatableListFileIsReported) {
    Open();
    Generate(QStringLiteral("2"));
    // The subfolder "missing" is not created, so opening the file has to fail.
    const QString path = PathInFolder(QStringLiteral("missing/list.txt"));
    prompter_.fileToChoose = path;
    Click("btnSaveToFile");
    ProgramWindows::WaitForSave(*window_);
    EXPECT_EQ(
        prompter_.errors,
        QStringList{
            QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(path)});
    // Folders are listed as well as files, so this also shows that the failed save did not create
    // "missing" or leave a partial file behind.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(CursorRestored());
}

// The file is written while the window goes on handling clicks; what the
// user does to the list meanwhile does not reach it, and Generate and Save
// wait until the file is written.
TEST_F(MainWindowTest, ClicksDuringASaveDoNotChangeTheFile) {
    Open();
    Generate(QStringLiteral("2000"));
    // Taken before the save starts, because the list is cleared while it runs and could not supply
    // the text afterwards.
    const std::string expected = BuildListFileText(ToStd(ShownPasswords()));
    const QString path = PathInFolder(QStringLiteral("list.txt"));
    prompter_.fileToChoose = path;
    Click("btnSaveToFile");

    // The save ends only once the window's loop runs again, so these land mid-save.
    ASSERT_TRUE(window_->SaveRunning());
    // Generate and the menu's save are disabled for as long as the save runs; Clear is not, and it
    // empties the view at once.
    EXPECT_FALSE(Find<QPushButton>("btnGenerate").isEnabled());
    EXPECT_FALSE(Find<QAction>("Savelisttotextfile1").isEnabled());
    Click("btnClearList");
    EXPECT_TRUE(ShownPasswords().isEmpty());
    Click("btnGenerate");
    Click("btnSaveToFile");
    EXPECT_TRUE(ShownPasswords().isEmpty()) << "Generate waits for the save";
    ASSERT_TRUE(window_->SaveRunning()) << "the clicks landed during the save";

    ProgramWindows::WaitForSave(*window_);
    EXPECT_EQ(ReadFile(path).toStdString(), expected);
    // One dialog in all, from the first click, so the second click on btnSaveToFile did not ask
    // for a name.
    EXPECT_EQ(prompter_.fileDialogsShown, 1);
    EXPECT_TRUE(Find<QPushButton>("btnGenerate").isEnabled());
    EXPECT_TRUE(CursorRestored());
}

TEST_F(MainWindowTest, SaveDialogRefusesAMissingFolder) {
    Open();
    auto& dialog = Find<QFileDialog>("dlgSave");
    const QString inMissingFolder = PathInFolder(QStringLiteral("missing/list.txt"));
    dialog.selectFile(inMissingFolder);
    // accept() is protected in QFileDialog but public in QDialog, so the cast makes the call
    // possible. It is virtual, so the dialog's own checks still run.
    static_cast<QDialog&>(dialog).accept(); // as its Save button does
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompter_.warnings.size(), 1);
    EXPECT_TRUE(prompter_.warnings.constFirst().contains(PathInFolder(QStringLiteral("missing"))));
}

// Any taken name is asked about before the dialog closes, links included,
// even one that leads nowhere; No keeps the dialog open.
TEST_F(MainWindowTest, SaveDialogAsksBeforeReplacingATakenName) {
    Open();
    auto& dialog = Find<QFileDialog>("dlgSave");
    const QString file = PathInFolder(QStringLiteral("file.txt"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QFile::link(file, PathInFolder(QStringLiteral("link.txt")));
    // The target is not created. QFile::exists follows links and answers false for such a one, so
    // that call alone would not find this name taken.
    QFile::link(PathInFolder(QStringLiteral("nowhere.txt")),
                PathInFolder(QStringLiteral("dangling.txt")));
    // The second value says whether the name is taken and a question is therefore due.
    const std::vector<std::pair<QString, bool>> names = {
        {QStringLiteral("file.txt"), true},
        {QStringLiteral("link.txt"), true},
        {QStringLiteral("dangling.txt"), true},
        {QStringLiteral("new.txt"), false},
    };
    for (const auto& [name, taken] : names) {
        SCOPED_TRACE(name.toStdString());
        // No comes before Yes, so the refusal is tried on each name before it is accepted. For
        // new.txt the answer must make no difference.
        for (const bool replace : {false, true}) {
            prompter_.questions.clear();
            prompter_.answerYes = replace;
            dialog.selectFile(PathInFolder(name));
            // The result stays on the dialog between rounds. Without the reset, link.txt answered
            // with No would still show the Accepted left by file.txt.
            dialog.setResult(QDialog::Rejected);
            static_cast<QDialog&>(dialog).accept(); // as its Save button does
            const QStringList asked =
                taken ? QStringList(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                        .arg(name))
                      : QStringList();
            EXPECT_EQ(prompter_.questions, asked);
            // The condition reads as (!taken || replace), so only a taken name answered with No
            // leaves the dialog rejected.
            EXPECT_EQ(dialog.result(), !taken || replace ? QDialog::Accepted : QDialog::Rejected);
        }
    }
}

// One selected password is copied bare, ready to paste into a login field;
// several keep the padded lines, whichever way the copy is asked for.
TEST_F(MainWindowTest, CopyPlacesTheSelectedRowsAsASecret) {
    Open();
    Generate(QStringLiteral("5"));
    const QStringList passwords = ShownPasswords();
    // Returns the copied text and checks the secret mark on every call. The mark is the hint KDE's
    // clipboard history respects by not keeping the entry. The null check is written out because
    // ASSERT cannot be used in a lambda that returns a value.
    const auto copiedBytes = [] {
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        EXPECT_NE(copied, nullptr);
        if (copied == nullptr) {
            return QByteArray();
        }
        EXPECT_EQ(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        return copied->data(QStringLiteral("text/plain"));
    };
    // Each line is the password filled with spaces to 50 characters, then CR LF: ten characters
    // get 40 spaces, 52 bytes in all. It works for passwords of at most 50 characters.
    const auto padded = [](const QString& password) {
        return password.toUtf8() + QByteArray(50 - password.size(), ' ') + "\r\n";
    };
    auto& list = Find<QTableView>("lvwPass");

    // Rows count from 0 here, so this is the row numbered 4 on screen.
    CtrlClickRow(3);
    Click("btnCopyClip");
    EXPECT_EQ(copiedBytes(), passwords[3].toUtf8());
    CtrlClickRow(1);
    Click("btnCopyClip");
    // The lines follow the order of the list, not of the clicks: row 1 comes first although row 3
    // was selected before it.
    EXPECT_EQ(copiedBytes(), padded(passwords[1]) + padded(passwords[3]));
    EXPECT_TRUE(CursorRestored());
    // This second click on row 3 takes it out of the selection, so only row 1 is left and the copy
    // is bare again.
    CtrlClickRow(3);
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedBytes(), passwords[1].toUtf8());

    // The menu command copies the selection too, and with none selected the text is empty.
    Find<QTableView>("lvwPass").clearSelection();
    Find<QAction>("Copylisttoclipboard1").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// Differs from a copy with rows but no selection, which replaces the clipboard with empty text:
// with no rows at all the old contents stay.
TEST_F(MainWindowTest, CopyWithoutRowsLeavesTheClipboard) {
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Click("btnCopyClip");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(MainWindowTest, MenuCommandsFollowTheirLinks) {
    TfrmMain& window = Open();
    QStringList followed;
    // Takes the signal as a member pointer, so one lambda can connect any TfrmMain signal without
    // arguments. The label is captured by value because it is a parameter and ends with the call,
    // while the list is shared by all the connections.
    auto record = [&](void (TfrmMain::*request)(), const char* what) {
        QObject::connect(&window, request, &window,
                         [&followed, what] { followed.append(QString::fromLatin1(what)); });
    };
    record(&TfrmMain::DictionaryManagerRequested, "manager");
    record(&TfrmMain::AboutRequested, "about");
    record(&TfrmMain::UserGuideRequested, "guide");
    record(&TfrmMain::SupportRequested, "support");
    record(&TfrmMain::WebsiteRequested, "website");
    for (const char* action :
         {"About1", "Contents1", "Contacttechnicalsupport1", "Getmoreusefultools1"}) {
        Find<QAction>(action).trigger();
    }
    Click("btnDict");
    // F1 reaches the guide from any control of the window.
    QTest::keyClick(&Find<QTableView>("lvwPass"), Qt::Key_F1);
    // The extra parentheses are needed because the macro would otherwise split the braced list at
    // its commas. The order is that of the triggers: four menu commands, btnDict, then F1.
    EXPECT_EQ(followed, (QStringList{"about", "guide", "support", "website", "manager", "guide"}));
}

// What a screen reader announces: the boxes by their own captions, not by
// their group's title, and arrows that say what they change.
TEST_F(MainWindowTest, ControlsAreAnnouncedByWhatTheyAre) {
    Open();
    auto& quantity = Find<ui::UpDown>("UpDown1");
    auto& length = Find<ui::UpDown>("UpDown2");
    const std::vector<std::pair<QObject*, const char*>> expected = {
        {&Find<QLineEdit>("edQty"), "Quantity"},         {&Find<QLineEdit>("edLen"), "Length"},
        {&Find<QTableView>("lvwPass"), "Password list"}, {quantity.UpButton(), "Increase quantity"},
        {quantity.DownButton(), "Decrease quantity"},    {length.UpButton(), "Increase length"},
        {length.DownButton(), "Decrease length"},
    };
    for (const auto& [control, name] : expected) {
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(announced, nullptr) << name;
        EXPECT_EQ(announced->text(QAccessible::Name), QString::fromLatin1(name));
    }
    // The list box's caption reaches the reader as its label; its chosen item
    // is its text, which a reader speaks as its value.
    QAccessibleInterface* type = QAccessible::queryAccessibleInterface(&Find<QComboBox>("cboType"));
    QStringList labels;
    // Each relation is a pair of an interface and its kind. The names are collected first, so that
    // a failure can print all the labels found.
    for (const auto& [label, relation] : type->relations(QAccessible::Label)) {
        labels.append(label->text(QAccessible::Name));
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Type"))) << labels.join(u',').toStdString();
    ASSERT_NE(type->textInterface(), nullptr);
    EXPECT_EQ(type->textInterface()->text(0, type->textInterface()->characterCount()),
              QStringLiteral("Alphabets"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Find<QPushButton>("btnGenerate"))
                  ->text(QAccessible::Description),
              QStringLiteral("Click here to generate password"));
}

// The number boxes are spin buttons to a screen reader: their value and
// range are the arrows', their text the box's own. What a reader says as the
// user works is checked under a real one (tests/a11y).
TEST_F(MainWindowTest, NumberBoxesAreSpinButtonsAndTheStatusLineANotification) {
    Open();
    QAccessibleInterface* quantity =
        QAccessible::queryAccessibleInterface(&Find<QLineEdit>("edQty"));
    EXPECT_EQ(quantity->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = quantity->valueInterface();
    QAccessibleTextInterface* text = quantity->textInterface();
    // These are fatal because the lines below call through the pointers.
    ASSERT_NE(value, nullptr);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(quantity->editableTextInterface(), nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 10000);
    // The box starts at 1, so one press gives 2, and the value and the text must both follow.
    QTest::mouseClick(Find<ui::UpDown>("UpDown1").UpButton(), Qt::LeftButton);
    EXPECT_EQ(value->currentValue().toInt(), 2);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("2"));
    // Typed text beyond the arrows' range is the value as it stands.
    Type("edQty", QStringLiteral("99999"));
    EXPECT_EQ(value->currentValue().toInt(), 99999);
    // Setting the value through the accessibility interface must write to the box itself, and the
    // run below then uses that 7.
    value->setCurrentValue(7);
    EXPECT_EQ(Find<QLineEdit>("edQty").text(), QStringLiteral("7"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Find<QLineEdit>("edLen"))->role(),
              QAccessible::SpinBox);

    Click("btnGenerate");
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(&Find<QLabel>("lblStatus"));
    EXPECT_EQ(status->role(), QAccessible::Notification);
    // The count comes from the 7 set above. The 47 bits agree with ten letters of 26 choices each,
    // as 10 x log2(26) is about 47.0; the case alternates in a fixed way and adds nothing.
    EXPECT_EQ(
        status->text(QAccessible::Name),
        QStringLiteral("7 passwords generated \u2014 Strength of these options: 47 bits (Weak)"));
}

TEST_F(MainWindowTest, AltXEndsTheProgram) {
    Open();
    // Queued with a zero delay so that the keys arrive once exec() is running; a request to quit
    // made before the loop starts would have no effect.
    QTimer::singleShot(0, window_.get(), [this] {
        QTest::keyClick(&Find<QLineEdit>("edQty"), Qt::Key_X, Qt::AltModifier);
    });
    // If Alt+X does not end the loop, this does after five seconds, and the exit code 1 fails the
    // check below instead of leaving the test hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window_->isVisible());
}

TEST(ProgramWindowsTest, EveryWindowCarriesTheProgramIcon) {
    FakePrompter prompter;
    QTemporaryDir folder;
    // Declared after the prompter and the folder, so the windows are destroyed before the things
    // they were given.
    ProgramWindows program(prompter, folder.filePath(QStringLiteral("zorvane.dic")).toStdString());
    EXPECT_FALSE(program.Main().windowIcon().isNull());
    EXPECT_FALSE(program.Dict().windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull()); // the About box and the user guide
}

TEST(ProgramStartTest, WithoutADisplayItSaysSoInOneLine) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy, so the test's own environment is untouched. QT_QPA_PLATFORM goes too,
    // because a value such as offscreen would let the program start without a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM), {});
    // Fatal, because the exit status and code mean nothing while the program is still running.
    ASSERT_TRUE(program.waitForFinished(10000));
    // A normal exit with a non-zero code is a failure the program reported itself. Qt's own
    // reaction to a missing display is to abort, which would count as a crash here.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("graphical display is needed")));
}

} // namespace
} // namespace zorvane::test
