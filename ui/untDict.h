#pragma once
// The dictionary manager: the user's words, sorted for display, with adding,
// removing and renaming in place. Every close writes the dictionary file; a
// file that could not be read, or not all of it, is moved aside first, never
// written over, and a file changed since it was read (another copy of the
// program, an editor) gets the manager's edits merged into it, under the lock
// two copies take turns on. Opening again after such a change shows the
// file's words.

#include "core/DictionaryFile.h"
#include "core/WordEdits.h"
#include "core/WordTally.h"
#include "ui/Prompter.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QFileDialog;

namespace Ui {
class TfrmDict;
}

namespace zorvane::ui {

class DictionaryModel;
class WordFileRead;
struct WordsRead;

class TfrmDict : public QDialog {
    Q_OBJECT

public:
    // Without a dictionary path (no home folder) the words cannot be saved.
    TfrmDict(Prompter& prompter, std::optional<std::string> dictionaryPath,
             QWidget* parent = nullptr);
    // With the words start-up has read for every window; they move here.
    TfrmDict(Prompter& prompter, std::optional<std::string> dictionaryPath,
             StartingDictionary&& start, QWidget* parent = nullptr);
    ~TfrmDict() override;

    // The words in display order, and their figures.
    const WordList& Words() const;
    const WordTally& Tally() const;
    // Whether the last close wrote the words as the list holds them, so the
    // file needs no reading to know them: false when it merged another
    // copy's changes, wrote nothing, or could not write.
    bool FileHoldsTheWords() const { return fileHoldsTheWords_; }
    // Tests show an import's progress at once instead of after half a second.
    void SetProgressDelay(int milliseconds);
    // The words start-up has read after the windows were made; its failure
    // is reported as when they are read before.
    void TakeStartingDictionary(StartingDictionary&& start);
    // Start-up's read was cancelled: the manager shows no words, says why
    // when it opens, and neither changes nor writes the file.
    void DictionaryLoadCancelled();

    // Every way of closing ends here; the dialog stays open when the
    // dictionary cannot be written, until the user agrees to close without saving.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepControlSizes(QSize designSize);
    void FormCreate(StartingDictionary&& start);
    bool FormClose();
    void SaveDictionary(const std::string& path);
    void MoveUnreadFileAside(const std::string& path);
    void ShowWhereUnreadFileWent();
    void ReadChangesOnDisk();
    // Answers whether the words changed for the file's changes.
    bool MergeChangesOnDisk(const std::string& path);
    bool CloseAfterFailedSave(const QString& failure);
    void btAddClick();
    void btRemoveClick();
    void btImportClick();
    void ImportEnded(WordsRead& read);
    void SetImportRunning(bool running);
    QFileDialog& ImportDialog();
    void KeepCurrentRowInSight();
    void ShowWordCount();
    void SelectRow(int row);
    std::optional<int> SelectedRow() const;
    void CommitPendingRename();

    Prompter& prompter_;
    std::optional<std::string> dictionaryPath_;
    std::unique_ptr<::Ui::TfrmDict> ui_;
    DictionaryModel* model_;
    QFileDialog* dlgImport_ = nullptr; // made when first needed, owned by the dialog
    WordFileRead* importRead_;         // owned by the dialog
    // The file exists but could not be read, or not all of it, so the list
    // does not hold all its words: an unchanged list must not be written
    // over them. Cancelled: the user stopped its reading at start-up.
    enum class FileRead { Whole, Partly, Not, Cancelled };
    FileRead fileRead_ = FileRead::Whole;
    // The file as it was when last read or written; absent when there was none.
    std::optional<FileStamp> fileStamp_;
    // The last close could not write the file: the next failure asks the user.
    bool lastSaveFailed_ = false;
    bool fileHoldsTheWords_ = false;
    // Where the last save moved a file it could not read, to tell the user.
    QString unreadFileNotice_;
};

} // namespace zorvane::ui
