// The dictionary manager driven as a user would: typing, Enter, clicks, F2,
// Esc and the close box, against a dictionary file in a private folder.

#include "tests/support/FakePrompter.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowControls.h"
#include "ui/DictionaryModel.h"
#include "ui/UserTexts.h"
#include "ui/WordListView.h"
#include "ui/untAbout.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

namespace zorvane::test {
namespace {

using ui::TfrmDict;

// The warning texts are spelled out here instead of being fetched from ui::AddWordWarning, so a
// change of wording there shows up as a failure.
const QString kEmptyWordWarning = QStringLiteral("Please enter a proper word !");
const QString kDuplicateWarning =
    QStringLiteral("This word is already present in the dictionary !");

// WriteDictionary has to run before Open() for its words to appear in the list. The lookup helpers
// all go through dialog_, so they need Open(), or a direct assignment to dialog_, first.
class DictionaryManagerTest : public ::testing::Test {
protected:
    // Replaces whatever the file held with exactly these bytes, so a test picks its own line
    // endings. A failed ASSERT ends this helper but not the calling test.
    void WriteDictionary(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The marker text keeps a missing file apart from an empty one, which matters where a test
    // expects the file to be present with no words in it.
    QByteArray ReadDictionary() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    // The dialog as the program makes it, shown and active.
    TfrmDict& Open() {
        // A second Open() in the same test builds the new dialog first and then destroys the old
        // one, so references and control pointers taken from the earlier dialog end here.
        dialog_ = std::make_unique<TfrmDict>(prompter_, path_.toStdString());
        dialog_->show();
        dialog_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }

    // The test:: prefix is required: inside the class the plain name finds this member, which
    // hides the free function that takes a parent widget.
    template <typename Control> Control* Find(const char* name) const {
        return &test::Find<Control>(*dialog_, name);
    }

    ui::WordListView* List() const { return Find<ui::WordListView>("lvwDict"); }
    QLineEdit* WordBox() const { return Find<QLineEdit>("edWord"); }
    QString Count() const { return Find<QLabel>("lblWords")->text(); }

    // Reads the rows through the model in display order, so a comparison with it checks the
    // sorting as well as the words.
    QStringList Rows() const {
        QStringList rows;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.append(model->index(row, 0).data().toString());
        }
        return rows;
    }

    // Gives an empty string when no row or more than one row is selected. A selected empty word
    // would look the same.
    QString SelectedWord() const {
        const QModelIndexList selected = List()->selectionModel()->selectedRows();
        return selected.size() == 1 ? selected.constFirst().data().toString() : QString();
    }

    // visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    void ClickRow(int row) const {
        ui::WordListView* list = List();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // setText replaces what the box held, so text kept after a refused word does not run into the
    // next one.
    void TypeAndEnter(const QString& text) const {
        QLineEdit* box = WordBox();
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Waits for the list to take the rename field's text (the list does it
    // on its next turn of the event loop).
    bool RenameEnded() const {
        ui::WordListView* list = List();
        // indexWidget also returns an open edit field, so null means that it has gone. The current
        // index is asked for anew at each poll because the re-sort after a rename can move the
        // word. The result is false if the field is still there when the wait runs out.
        return QTest::qWaitFor(
            [list] { return list->indexWidget(list->currentIndex()) == nullptr; });
    }

    // Starts a rename of row with F2 and returns its edit field.
    QLineEdit* StartRename(int row) const {
        // The field opens with the old word selected, so typed keys replace it: F2 on "apple"
        // followed by "cherry" gives "cherry", not "applecherry". The result is null if no line
        // edit opened, which callers check before typing.
        ui::WordListView* list = List();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(row, 0));
        QTest::keyClick(list, Qt::Key_F2);
        return qobject_cast<QLineEdit*>(list->indexWidget(list->currentIndex()));
    }

    // The order of these members matters: path_ is built from folder_, and the dialog reports to
    // prompter_. Destruction runs in reverse, so the dialog goes first, while the prompter and the
    // folder still exist.
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("zorvane.dic"));
    FakePrompter prompter_;
    std::unique_ptr<TfrmDict> dialog_;
};

TEST_F(DictionaryManagerTest, WindowHasItsCaptionSizeAndColumn) {
    TfrmDict& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zorvane - Dictionary"));
    // The size may grow past 394 by 246 where the fonts need more room. With a minimum hint of 410
    // by 240 the expected size is 410 by 246, since expandedTo takes the larger value in each
    // direction.
    EXPECT_EQ(dialog.size(), QSize(394, 246).expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed border";
    EXPECT_EQ(List()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Word"));
    EXPECT_EQ(List()->header()->sectionSize(0), 200);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(QApplication::focusWidget(), WordBox()) << "first in tab order";
}

// The column header stands above the rows, and a click anywhere along a
// row, past the end of its word too, selects it.
TEST_F(DictionaryManagerTest, HeaderAboveRowsAndClickAlongRowSelectsIt) {
    WriteDictionary("apple\r\nBanana\r\n");
    Open();
    ui::WordListView* list = List();
    QHeaderView* header = list->header();
    ASSERT_TRUE(header->isVisible());
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1. A header at y
    // 1 with height 20 has bottom 20, and the rows must then start at 21. Both rectangles are
    // relative to the list, so they can be compared directly.
    EXPECT_EQ(header->geometry().bottom() + 1, list->viewport()->geometry().top());
    EXPECT_EQ(header->width(), list->viewport()->width());
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // The click lands three pixels inside the right edge, at the height of the second row, well
    // beyond the end of its text.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(list->viewport()->width() - 3, row.center().y()));
    EXPECT_EQ(SelectedWord(), QStringLiteral("Banana"));
}

// A missing file is a normal start and raises no error box, unlike a path that exists but cannot
// be read.
TEST_F(DictionaryManagerTest, NoFileStartsEmptyWithZero) {
    Open();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Count(), QStringLiteral("0"));
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// By byte value "Banana" would come first, because capital B (0x42) is below small a (0x61). The
// locale's order puts it between the other two.
TEST_F(DictionaryManagerTest, FileIsShownSortedByLocaleNotByByteValue) {
    WriteDictionary("cherry\r\nBanana\r\napple\r\n");
    Open();
    EXPECT_EQ(Rows(), (QStringList{"apple", "Banana", "cherry"}));
    EXPECT_EQ(Count(), QStringLiteral("3"));
}

TEST_F(DictionaryManagerTest, UnreadableFileShowsOpenErrorAndStartsEmpty) {
    // A folder at the path makes reading fail even when the tests run as root, whom permission
    // bits would not stop.
    ASSERT_TRUE(QDir().mkdir(path_)); // a folder where the file should be
    Open();
    ASSERT_EQ(prompter_.errors.size(), 1);
    // The start of the message is compared and the rest left open, since the text after the path
    // is not what this test is about.
    EXPECT_TRUE(prompter_.errors.constFirst().startsWith(
        QStringLiteral("Cannot open file \"%1\". ").arg(path_)))
        << prompter_.errors.constFirst().toStdString();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Count(), QStringLiteral("0"));
}

// Enter has to be used up by adding the word. In a QDialog a Return that the edit box leaves
// unhandled can press the default button, and that could close the window.
TEST_F(DictionaryManagerTest, EnterAddsTrimmedWordInSortedPlaceAndKeepsFocus) {
    WriteDictionary("apple\r\ncherry\r\n");
    TfrmDict& dialog = Open();
    TypeAndEnter(QStringLiteral("  Banana  "));
    EXPECT_EQ(Rows(), (QStringList{"apple", "Banana", "cherry"}));
    EXPECT_EQ(Count(), QStringLiteral("3"));
    EXPECT_TRUE(WordBox()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), WordBox());
    EXPECT_TRUE(dialog.isVisible()) << "Enter must not close the dialog";
    EXPECT_TRUE(prompter_.warnings.isEmpty());
}

TEST_F(DictionaryManagerTest, AddButtonAddsTheTypedWord) {
    Open();
    // The leading tab and the trailing blank must both go, so trimming covers more than the space
    // character.
    WordBox()->setText(QStringLiteral("\tkiwi "));
    QTest::mouseClick(Find<QPushButton>("btAdd"), Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList{"kiwi"});
    EXPECT_EQ(Count(), QStringLiteral("1"));
    EXPECT_TRUE(WordBox()->text().isEmpty());
    // The click is made on the button, yet the focus must end in the word box so that the next
    // word can be typed at once.
    EXPECT_EQ(QApplication::focusWidget(), WordBox());
}

TEST_F(DictionaryManagerTest, RefusedWordWarnsAndKeepsTypedText) {
    // The cases show that trimming comes before both checks: three blanks count as no word, and "
    // Apple " is trimmed and then matched to "apple" without regard to capitals.
    const struct {
        QString typed;
        QString warning;
    } cases[] = {
        {QStringLiteral("   "), kEmptyWordWarning},
        {QString(), kEmptyWordWarning},
        {QStringLiteral("APPLE"), kDuplicateWarning},
        {QStringLiteral(" Apple "), kDuplicateWarning},
    };
    WriteDictionary("apple\r\n");
    Open();
    for (const auto& refused : cases) {
        // One dialog serves all the cases, so the earlier warning is cleared to make the
        // comparison mean exactly one warning per attempt.
        prompter_.warnings.clear();
        TypeAndEnter(refused.typed);
        EXPECT_EQ(prompter_.warnings, QStringList{refused.warning}) << refused.typed.toStdString();
        // The text stays as typed, with its blanks, so the user can correct it instead of typing
        // it again.
        EXPECT_EQ(WordBox()->text(), refused.typed);
        EXPECT_EQ(Rows(), QStringList{"apple"});
        EXPECT_EQ(Count(), QStringLiteral("1"));
    }
}

TEST_F(DictionaryManagerTest, RemoveDeletesSelectedWordAndSelectsLastRow) {
    WriteDictionary("apple\r\nBanana\r\ncherry\r\n");
    Open();
    QPushButton* remove = Find<QPushButton>("btRemove");

    // No row has been clicked yet, so the button finds no selection and must leave the list and
    // the count alone.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(Rows().size(), 3) << "nothing selected, nothing removed";
    EXPECT_EQ(Count(), QStringLiteral("3"));

    ClickRow(0);
    ASSERT_EQ(SelectedWord(), QStringLiteral("apple"));
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(Rows(), (QStringList{"Banana", "cherry"}));
    // The selection goes to the last row and not to the neighbour: with "apple" gone from row 0,
    // the word that moved up is "Banana", but "cherry" is selected.
    EXPECT_EQ(SelectedWord(), QStringLiteral("cherry"));
    EXPECT_EQ(Count(), QStringLiteral("2"));
}

TEST_F(DictionaryManagerTest, RemovingOnlyWordLeavesZeroAndWritesEmptyFile) {
    WriteDictionary("apple\r\n");
    TfrmDict& dialog = Open();
    ClickRow(0);
    QTest::mouseClick(Find<QPushButton>("btRemove"), Qt::LeftButton);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Count(), QStringLiteral("0"));
    dialog.close();
    // The file must exist with no bytes in it. Had it been deleted, ReadDictionary would return
    // its marker text and the comparison would fail.
    EXPECT_EQ(ReadDictionary(), QByteArray());
}

TEST_F(DictionaryManagerTest, EveryWayOfClosingWritesTheSortedFile) {
    // The lambdas capture nothing, so they convert to plain function pointers. They get the dialog
    // and the box as arguments because each pass opens a new dialog.
    const struct {
        const char* how;
        void (*close)(TfrmDict&, QLineEdit*);
    } closings[] = {
        {"close box", [](TfrmDict& dialog, QLineEdit*) { dialog.close(); }},
        {"Esc", [](TfrmDict&, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"reject", [](TfrmDict& dialog, QLineEdit*) { dialog.reject(); }},
    };
    for (const auto& closing : closings) {
        // The unsorted content is written again on each pass, so finding sorted words afterwards
        // proves that this way of closing did the saving.
        WriteDictionary("cherry\r\nBanana\r\napple\r\n");
        TfrmDict& dialog = Open();
        WordBox()->setFocus();
        closing.close(dialog, WordBox());
        EXPECT_FALSE(dialog.isVisible()) << closing.how;
        EXPECT_EQ(ReadDictionary(), QByteArray("apple\r\nBanana\r\ncherry\r\n")) << closing.how;
        // The word struct is needed because stat is also the name of the function called below.
        struct stat info {};
        ASSERT_EQ(::stat(path_.toLocal8Bit().constData(), &info), 0);
        // The mask drops the file type bits: a regular file's mode of 0100600 becomes 0600. The
        // saved word list must be readable and writable by its owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << closing.how;
    }
}

TEST_F(DictionaryManagerTest, ReopeningKeepsTheListAndSavesAgain) {
    WriteDictionary("apple\r\n");
    TfrmDict& dialog = Open();
    dialog.close();
    // With the file gone, "apple" in the final content can only have come from the list kept in
    // the dialog, and the content as a whole only from the second save.
    QFile::remove(path_);
    dialog.show();
    TypeAndEnter(QStringLiteral("kiwi"));
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("apple\r\nkiwi\r\n"));
}

// A failed save must refuse the close, because the added word exists nowhere but in the open
// dialog. Once the path is free again, the same close succeeds and writes both words.
TEST_F(DictionaryManagerTest, UnwritableFileKeepsDialogOpenWithAllWords) {
    WriteDictionary("apple\r\n");
    TfrmDict& dialog = Open();
    TypeAndEnter(QStringLiteral("kiwi"));
    ASSERT_TRUE(QFile::remove(path_));
    ASSERT_TRUE(QDir().mkdir(path_)); // the file cannot replace a folder

    dialog.close();
    ASSERT_EQ(prompter_.errors.size(), 1);
    EXPECT_TRUE(prompter_.errors.constFirst().startsWith(
        QStringLiteral("Cannot create file \"%1\". ").arg(path_)))
        << prompter_.errors.constFirst().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Rows(), (QStringList{"apple", "kiwi"}));
    EXPECT_EQ(Count(), QStringLiteral("2"));

    // rmdir removes only an empty folder, so this also shows that the failed save left nothing
    // behind inside it.
    ASSERT_TRUE(QDir().rmdir(path_)); // the user corrects the cause
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadDictionary(), QByteArray("apple\r\nkiwi\r\n"));
}

// A rename skips the duplicate check that Add makes: "apple" becomes a second "cherry", no warning
// is given, and both copies reach the file.
TEST_F(DictionaryManagerTest, RenameToPresentWordKeepsBothAndSavesBoth) {
    WriteDictionary("apple\r\nBanana\r\ncherry\r\n");
    TfrmDict& dialog = Open();
    QLineEdit* field = StartRename(0);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("cherry"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(RenameEnded());
    EXPECT_EQ(Rows(), (QStringList{"Banana", "cherry", "cherry"}));
    EXPECT_EQ(Count(), QStringLiteral("3"));
    EXPECT_TRUE(prompter_.warnings.isEmpty());
    EXPECT_TRUE(dialog.isVisible()) << "Enter in the field must not close the dialog";
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("Banana\r\ncherry\r\ncherry\r\n"));
}

TEST_F(DictionaryManagerTest, RenameKeepsTextAsTypedAndResorts) {
    // A rename is not trimmed as an added word is, so "date  " keeps its two blanks and sorts
    // last. Enter and a click elsewhere both take the text, while Esc restores "apple".
    const struct {
        const char* how;
        void (*finish)(QLineEdit* field, QLineEdit* wordBox);
        QStringList rows;
    } endings[] = {
        {"Enter",
         [](QLineEdit* field, QLineEdit*) { QTest::keyClick(field, Qt::Key_Return); },
         {"Banana", "cherry", "date  "}},
        {"leaving the field",
         [](QLineEdit*, QLineEdit* wordBox) { QTest::mouseClick(wordBox, Qt::LeftButton); },
         {"Banana", "cherry", "date  "}},
        {"Esc",
         [](QLineEdit* field, QLineEdit*) { QTest::keyClick(field, Qt::Key_Escape); },
         {"apple", "Banana", "cherry"}},
    };
    for (const auto& ending : endings) {
        WriteDictionary("apple\r\nBanana\r\ncherry\r\n");
        TfrmDict& dialog = Open();
        QLineEdit* field = StartRename(0);
        ASSERT_NE(field, nullptr) << ending.how;
        QTest::keyClicks(field, QStringLiteral("date  "));
        ending.finish(field, WordBox());
        ASSERT_TRUE(RenameEnded()) << ending.how;
        EXPECT_EQ(Rows(), ending.rows) << ending.how;
        EXPECT_EQ(Count(), QStringLiteral("3")) << ending.how;
        EXPECT_TRUE(dialog.isVisible()) << ending.how;
    }
}

TEST_F(DictionaryManagerTest, RenameEmptiedGivesEmptyWord) {
    WriteDictionary("apple\r\nBanana\r\n");
    TfrmDict& dialog = Open();
    QLineEdit* field = StartRename(1);
    ASSERT_NE(field, nullptr);
    // The whole word is selected when the field opens, so a single Delete empties it.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(RenameEnded());
    // Unlike an added word, a renamed one may be empty. It sorts before "apple" and is saved as a
    // line holding nothing but its line ending.
    EXPECT_EQ(Rows(), (QStringList{"", "apple"}));
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("\r\napple\r\n"));
}

TEST_F(DictionaryManagerTest, SecondClickOnSelectedWordOpensRename) {
    WriteDictionary("apple\r\nBanana\r\n");
    Open();
    ClickRow(1);
    // The pause outlasts the double-click time, so that the next click counts as a second single
    // click. With an interval of 400 ms the wait is 450 ms.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ClickRow(1);
    ui::WordListView* list = List();
    // The field need not be open when the click returns, so the test polls for it while events are
    // processed.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return list->indexWidget(list->currentIndex()) != nullptr; }));
}

TEST_F(DictionaryManagerTest, ClosingDuringRenameKeepsTheTypedText) {
    WriteDictionary("apple\r\nBanana\r\n");
    TfrmDict& dialog = Open();
    QLineEdit* field = StartRename(0);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("zebra"));
    // The close comes with the edit field still open. The typed text must be taken into the list
    // before the save, or the file would still hold "apple".
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadDictionary(), QByteArray("Banana\r\nzebra\r\n"));
}

TEST_F(DictionaryManagerTest, PastedLineBreaksAndNulBecomeBlanks) {
    WriteDictionary("apple\r\n");
    TfrmDict& dialog = Open();
    // Each control character becomes one blank, so CR LF leaves two blanks in "kiwi  lime". Kept
    // as they are, the line breaks would split the word in two in a file with one word per line.
    QApplication::clipboard()->setText(QStringLiteral("kiwi\r\nlime"));
    WordBox()->setFocus();
    WordBox()->paste();
    QTest::keyClick(WordBox(), Qt::Key_Return);

    QLineEdit* field = StartRename(0);
    ASSERT_NE(field, nullptr);
    // The length of 11 is given because the text contains a NUL, at which a search for the
    // terminator would stop: 3 + 1 + 3 + 1 + 3 characters.
    QApplication::clipboard()->setText(QString::fromUtf16(u"fig\nnut\0pea", 11));
    field->paste();
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(RenameEnded());

    EXPECT_EQ(Rows(), (QStringList{"fig nut pea", "kiwi  lime"}));
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("fig nut pea\r\nkiwi  lime\r\n"));
}

// Words from a file, through the open dialog as the user picks the file.
class ImportWordsTest : public DictionaryManagerTest {
protected:
    // The checks here are EXPECT because ASSERT needs a function returning void. Repeated calls
    // overwrite the same words.txt, and the bytes are flushed when the local QFile closes on
    // return.
    QString WriteWordFile(const QByteArray& bytes) {
        const QString file = folder_.filePath(QStringLiteral("words.txt"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // Starts the import; the file is read on a worker.
    void StartImport(const QString& file) {
        // The prompter answers the file chooser with this path; an empty one stands for a
        // cancelled chooser.
        prompter_.fileToChoose = file;
        QTest::mouseClick(Find<QPushButton>("btImport"), Qt::LeftButton);
    }

    // The import button is disabled while an import runs, so its being enabled again marks the
    // end, whether the import finished, failed or was cancelled. The limit of 60 seconds leaves
    // room for the large files.
    bool ImportEnded() const {
        const QPushButton* button = Find<QPushButton>("btImport");
        return QTest::qWaitFor([button] { return button->isEnabled(); }, 60'000);
    }

    void Import(const QString& file) {
        StartImport(file);
        EXPECT_TRUE(ImportEnded());
    }

    // The dialog is looked up again at each poll, because it may not exist yet when the wait
    // starts. The result is null if it does not become visible in time, and the pointer is good
    // only until the import ends.
    QProgressDialog* ShownProgress() const {
        QProgressDialog* shown = nullptr;
        const bool visible = QTest::qWaitFor([&] {
            shown = dialog_->findChild<QProgressDialog*>(QStringLiteral("dlgProgress"));
            return shown != nullptr && shown->isVisible();
        });
        return visible ? shown : nullptr;
    }

    // Enough words that reading them outlasts the progress dialog's first showing.
    QString WriteLargeWordFile(int words) {
        QByteArray bytes;
        for (int i = 0; i < words; ++i) {
            // Zero padding to seven digits makes text order equal to number order: 42 gives
            // "w0000042", and the last of 300,000 words is "w0299999".
            bytes.append(QStringLiteral("w%1\n").arg(i, 7, 10, QLatin1Char('0')).toLatin1());
        }
        return WriteWordFile(bytes);
    }
};

TEST_F(ImportWordsTest, AddsNewWordsSaysWhatWasSkippedAndSavesThemSorted) {
    WriteDictionary("Kiwi\r\nfig\r\n");
    TfrmDict& dialog = Open();
    // Blanks, trimming, a present word in other capitals, a word twice, a
    // zero-width space in a word and an ending-less last line.
    const QString file = WriteWordFile(" pear \n\nkiwi\r\napple\napple\n\t\n"
                                       "zero\xE2\x80\x8Bwidth\nfig \nlime");
    prompter_.runDialogs = true;
    Import(file);

    const QFileDialog& chooser = *Find<QFileDialog>("dlgImport");
    EXPECT_FALSE(prompter_.lastDialogNative) << "the desktop's dialog records recent files";
    EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
    // ReadOnly keeps the user from renaming or deleting files, or creating folders, from within
    // the chooser.
    EXPECT_TRUE(chooser.testOption(QFileDialog::ReadOnly));
    EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join('\n').toStdString();
    // Of the nine lines, "pear", "apple" and "lime" are added. "kiwi", the second "apple", the
    // word with the zero-width space and "fig" are skipped. The two blank lines count as neither.
    EXPECT_EQ(prompter_.informations, QStringList{"Words added: 3\nWords skipped: 4"});
    EXPECT_EQ(Rows(), (QStringList{"apple", "fig", "Kiwi", "lime", "pear"}));
    EXPECT_EQ(Count(), QStringLiteral("5"));

    // The added words are saved as typed ones are.
    TypeAndEnter(QStringLiteral("plum"));
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("apple\r\nfig\r\nKiwi\r\nlime\r\npear\r\nplum\r\n"));
}

TEST_F(ImportWordsTest, FileIsReadAsTheDictionaryIsAndACutShortOneSaysSo) {
    // The byte strings below are given with their lengths because they contain zero bytes, at
    // which a plain C string would end. The first has 18: the byte order mark, three letters, CR,
    // LF and three letters, two bytes each.
    Open();
    // "été", "fig" in UTF-16, little-endian then big-endian.
    Import(WriteWordFile(QByteArray("\xFF\xFE\xE9\x00t\x00\xE9\x00\r\x00\n\x00"
                                    "f\x00i\x00g\x00",
                                    18)));
    // The locale puts the accented word before "fig"; by code point it would come after, since
    // U+00E9 lies above the plain letters.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("\u00E9t\u00E9"), "fig"}));
    Import(WriteWordFile(QByteArray("\xFE\xFF\x00k\x00i\x00w\x00i", 10)));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("\u00E9t\u00E9"), "fig", "kiwi"}));
    EXPECT_EQ(prompter_.informations.last(), QStringLiteral("Words added: 1\nWords skipped: 0"));

    // A file read only up to a NUL says so, beside what it added.
    Import(WriteWordFile(QByteArray("plum\npear\0lime\n", 16)));
    // "pear" is kept although a NUL and not a line ending closes it. "lime", behind the NUL, is
    // neither added nor counted as skipped; the extra sentence in the message accounts for it.
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("\u00E9t\u00E9"), "fig", "kiwi", "pear", "plum"}));
    EXPECT_EQ(prompter_.informations.last(),
              QStringLiteral("Words added: 2\nWords skipped: 0\nThe file could not be read to "
                             "its end. Only the words before that point were imported."));
}

// The new words join the sorted list in their places, wherever the gaps
// between them fall: before, among and after the words there.
TEST_F(ImportWordsTest, WordsTakeTheirSortedPlacesAmongManyWords) {
    QByteArray dictionary;
    QStringList expected;
    // Gives 272 words, from n0100 to n1997 in steps of seven, which leaves gaps of six numbers
    // between neighbours.
    for (int i = 100; i < 2000; i += 7) {
        dictionary.append(QStringLiteral("n%1\r\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1());
        expected.append(QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    QByteArray file;
    std::size_t added = 0;
    // Runs downwards, so the file is in reverse order. From a multiple of five it steps by three,
    // otherwise by one: 2100, 2097, 2096, 2095, 2092 and so on. The range from 2100 to 0 reaches
    // past both ends of the dictionary.
    for (int i = 2100; i >= 0; i -= i % 5 == 0 ? 3 : 1) {
        const QString word = QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0'));
        file.append(word.toLatin1()).append('\n');
        // The file repeats no word, so a word already in expected comes from the dictionary and
        // must not be counted as added.
        if (!expected.contains(word)) {
            expected.append(word);
            ++added;
        }
    }
    // Plain string order agrees with the list's here, because the words differ only in digits of
    // equal number.
    std::sort(expected.begin(), expected.end());
    WriteDictionary(dictionary);
    Open();
    Import(WriteWordFile(file));
    // Takes the first line of the message, leaving out the skipped count. value(0) gives an empty
    // string if no message came, so the test fails without reading past the list.
    EXPECT_EQ(prompter_.informations.value(0).section('\n', 0, 0),
              QStringLiteral("Words added: %1").arg(added));
    EXPECT_EQ(Rows(), expected);
}

// A file the dictionary could not be read from either shows the error box
// and changes nothing.
TEST_F(ImportWordsTest, UnreadableFileShowsTheErrorAndChangesNothing) {
    const QString pipe = folder_.filePath(QStringLiteral("pipe"));
    // A plain open of a pipe for reading blocks until something opens it for writing. Nothing does
    // so here, so the import must refuse the pipe without waiting on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = folder_.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 128 MiB is 134,217,728 bytes, so the file has 134,217,729. Being sparse, it takes almost
        // no disk space.
        ASSERT_TRUE(file.resize(qint64{128} * 1024 * 1024 + 1)); // sparse, one byte past
    }
    const QString gone = folder_.filePath(QStringLiteral("gone.txt"));
    // The four cases are a pipe, a file too large, a missing file and a folder. Each gets a new
    // dialog and a freshly written dictionary, so one case cannot hide what another did.
    for (const QString& file : {pipe, huge, gone, folder_.path()}) {
        WriteDictionary("fig\r\n");
        TfrmDict& dialog = Open();
        prompter_.errors.clear();
        Import(file);
        ASSERT_EQ(prompter_.errors.size(), 1) << file.toStdString();
        EXPECT_TRUE(prompter_.errors.constFirst().startsWith(
            QStringLiteral("Cannot open file \"%1\". ").arg(file)))
            << prompter_.errors.constFirst().toStdString();
        EXPECT_TRUE(prompter_.informations.isEmpty());
        EXPECT_EQ(Rows(), QStringList{"fig"});
        EXPECT_EQ(Count(), QStringLiteral("1"));
        dialog.close();
        EXPECT_EQ(ReadDictionary(), QByteArray("fig\r\n"));
    }
}

// A long import shows its progress over the manager; Cancel leaves the list
// and the file as they were, and a finished one adds its words as a short one does.
TEST_F(ImportWordsTest, LongImportShowsProgressAndCancelChangesNothing) {
    WriteDictionary("fig\r\n");
    TfrmDict& dialog = Open();
    // Without a delay the progress dialog appears as soon as it can, so the test does not depend
    // on how long the reading takes to pass the usual one.
    dialog.SetProgressDelay(0);
    constexpr int kWords = 300'000;
    const QString file = WriteLargeWordFile(kWords);

    StartImport(file);
    QProgressDialog* progress = ShownProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Import Words"));
    EXPECT_EQ(progress->labelText(), QStringLiteral("Reading the words of words.txt…"));
    EXPECT_FALSE(Find<QPushButton>("btImport")->isEnabled());
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    // Cancel does not end the import on the spot, so the outcome is checked after the button is
    // enabled again. Words arriving late would then show up in the rows.
    ASSERT_TRUE(ImportEnded());
    EXPECT_EQ(dialog.findChild<QProgressDialog*>(), nullptr);
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_TRUE(prompter_.errors.isEmpty()) << prompter_.errors.join('\n').toStdString();
    EXPECT_EQ(Rows(), QStringList{"fig"});
    EXPECT_EQ(Count(), QStringLiteral("1"));
    dialog.close();
    EXPECT_EQ(ReadDictionary(), QByteArray("fig\r\n"));

    // Open() replaces the dialog that the reference above named, so from here on the test goes
    // through dialog_.
    Open().SetProgressDelay(0);
    StartImport(file);
    EXPECT_NE(ShownProgress(), nullptr);
    ASSERT_TRUE(ImportEnded());
    EXPECT_EQ(dialog_->findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(prompter_.informations,
              QStringList{QStringLiteral("Words added: %1\nWords skipped: 0").arg(kWords)});
    EXPECT_EQ(Count(), QString::number(kWords + 1));
    // "fig" is in row 0 and the imported words fill rows 1 to 300,000, so kWords is the index of
    // the last row and not one past it.
    EXPECT_EQ(List()->model()->index(kWords, 0).data().toString(), QStringLiteral("w0299999"));
}

// Closing the manager while a file is read cancels the import.
TEST_F(ImportWordsTest, ClosingDuringAnImportDropsItsWords) {
    WriteDictionary("fig\r\n");
    TfrmDict& dialog = Open();
    StartImport(WriteLargeWordFile(300'000));
    dialog.close();
    // The button's enabled state does not depend on the window being visible, so the wait works
    // after the close. It gives the import time to end before the checks, which would otherwise
    // pass too early.
    ASSERT_TRUE(ImportEnded());
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_EQ(Rows(), QStringList{"fig"});
    EXPECT_EQ(ReadDictionary(), QByteArray("fig\r\n"));
}

TEST_F(ImportWordsTest, CancellingTheDialogChangesNothing) {
    WriteDictionary("fig\r\n");
    Open();
    // An empty path means that the user left the chooser without a file. The count of shown
    // dialogs proves that the chooser was opened at all.
    Import(QString());
    EXPECT_EQ(prompter_.fileDialogsShown, 1);
    EXPECT_TRUE(prompter_.informations.isEmpty());
    EXPECT_EQ(Rows(), QStringList{"fig"});
}

TEST_F(DictionaryManagerTest, DictionaryButtonOpensManagerAndMainWindowReloadsItsWords) {
    WriteDictionary("cherry\r\napple\r\n");
    ui::TfrmMain window(prompter_, path_.toStdString());
    dialog_ = std::make_unique<TfrmDict>(prompter_, path_.toStdString());
    // exec() returns when the manager has closed, by which time it has saved its file. The signal
    // is delivered directly, so the main window reads the file again after that, and its words
    // change from file order to the saved, sorted order.
    QObject::connect(&window, &ui::TfrmMain::DictionaryManagerRequested, dialog_.get(),
                     [this] { dialog_->exec(); });
    window.show();
    ASSERT_EQ(window.DictionaryWords(), (WordList{"cherry", "apple"})) << "file order";

    bool shownModally = false;
    // Runs inside the manager's own event loop, as the user would.
    QTimer::singleShot(0, dialog_.get(), [&] {
        shownModally = dialog_->isVisible() && dialog_->isModal();
        TypeAndEnter(QStringLiteral("banana"));
        QTest::keyClick(WordBox(), Qt::Key_Escape);
    });
    QTimer::singleShot(10000, dialog_.get(), [&] { dialog_->hide(); }); // a failure must not hang
    Click(window, "btnDict");

    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(window.DictionaryWords(), (WordList{"apple", "banana", "cherry"}));
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

// The handler deletes the file instead of opening a manager, so the reload finds nothing to read.
// The window must keep the words it has and show no error.
TEST_F(DictionaryManagerTest, MissingFileAtReloadLeavesMainWindowWords) {
    WriteDictionary("pear\r\n");
    ui::TfrmMain window(prompter_, path_.toStdString());
    QObject::connect(&window, &ui::TfrmMain::DictionaryManagerRequested, &window,
                     [this] { QFile::remove(path_); }); // the file is gone
    Click(window, "btnDict");
    EXPECT_EQ(window.DictionaryWords(), WordList{"pear"});
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST(AddWordWarningTest, WordsForRefusedWords) {
    EXPECT_EQ(ui::AddWordWarning(AddWordResult::EmptyWord),
              QStringLiteral("Please enter a proper word !"));
    EXPECT_EQ(ui::AddWordWarning(AddWordResult::Duplicate),
              QStringLiteral("This word is already present in the dictionary !"));
    // An added word has no warning, which is expressed as an empty text.
    EXPECT_EQ(ui::AddWordWarning(AddWordResult::Added), QString());
}

// The manager finds a word's copies and its caseless twins among its sorted
// rows alone; adds, imports, removes and renames in random order must refuse
// what a look at every word refuses, and keep the figures a full measure
// gives.
TEST(DictionaryModelTest, EditsKeepTheFiguresAndFindDuplicatesAsAFullLookDoes) {
    // The pool is small so that copies and words differing in capitals meet often. It also holds a
    // word with a control character, an empty one and one of blanks, which are tallied apart from
    // the drawable words.
    const std::vector<std::string> pool{"apple", "Apple", "APPLE",  "banana", "\xC3\xA9t\xC3\xA9",
                                        "zebra", "a b",   "bell\a", "Zebra",  "zz",
                                        "",      "  "};
    ui::DictionaryModel model(nullptr);
    // The starting list already breaks the rules that Add keeps: "apple" is there twice, and
    // "zebra" in two spellings.
    model.SetWords(WordList{"zebra", "apple", "apple", "Zebra", "bell\a"});
    // The fixed seed makes a failing step repeatable. std::mt19937 gives the same sequence with
    // every standard library, which the library's distributions do not promise, so the values are
    // reduced with %.
    std::mt19937 random(1215);
    for (int step = 0; step < 600; ++step) {
        const std::string& word = pool[random() % pool.size()];
        const int rows = model.rowCount();
        switch (random() % 4) {
        case 0: {
            // The expected result must be worked out before Add runs, since a successful Add would
            // make the word a duplicate of itself.
            const AddWordResult expected = CheckNewWord(model.Words(), word).result;
            ASSERT_EQ(model.Add(word).result, expected) << "step " << step;
            break;
        }
        case 1:
            // An empty model has no row to remove, and the remainder by zero would be undefined.
            if (rows > 0) {
                model.Remove(static_cast<int>(random() % static_cast<unsigned>(rows)));
            }
            break;
        case 2:
            // Both words can be the same one, so an import also has to notice repeats within its
            // own list.
            model.Import(WordList{word, pool[random() % pool.size()]});
            break;
        default:
            if (rows > 0) { // renaming keeps no rule: copies, blanks and hidden characters come in
                model.setData(model.index(static_cast<int>(random() % static_cast<unsigned>(rows))),
                              QString::fromStdString(word), Qt::EditRole);
            }
        }
        // Works on a copy, because RemoveUndrawableWords takes the hidden and blank words out of
        // the list it is given. What is left is measured from scratch and compared with the
        // figures the model has kept up edit by edit.
        WordList drawable = model.Words();
        const UndrawableWords removed = RemoveUndrawableWords(drawable);
        // Checking after each step names the edit at which the kept figures first part from the
        // full measure.
        ASSERT_EQ(model.Tally().Figures(), MeasureWords(drawable)) << "step " << step;
        ASSERT_EQ(model.Tally().HiddenWords(), removed.hidden) << "step " << step;
        ASSERT_EQ(model.Tally().BlankWords(), removed.blank) << "step " << step;
    }
}

} // namespace
} // namespace zorvane::test
