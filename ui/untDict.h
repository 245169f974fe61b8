#pragma once
// The dictionary manager: the user's words, sorted for display, with adding,
// removing and renaming in place. Every close writes the dictionary file; a
// file that could not be read, or not all of it, is moved aside first, never
// written over, and a file changed since it was read (another copy of the
// program, an editor) gets the manager's edits merged into it.

#include "core/DictionaryFile.h"
#include "core/WordEdits.h"
#include "ui/Prompter.h"

#include <QDialog>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

class QFileDialog;

namespace Ui {
class TfrmDict;
}

namespace zorvane::ui {

class DictionaryModel;

class TfrmDict : public QDialog {
    Q_OBJECT

public:
    // Without a dictionary path (no home folder) the words cannot be saved.
    TfrmDict(Prompter& prompter, std::optional<std::string> dictionaryPath,
             QWidget* parent = nullptr);
    ~TfrmDict() override;

    // Every way of closing ends here; the dialog stays open when the
    // dictionary cannot be written, until the user agrees to close without saving.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void KeepControlSizes(QSize designSize);
    void FormCreate();
    bool FormClose();
    void SaveDictionary(const std::string& path);
    void MoveUnreadFileAside(const std::string& path);
    void MergeChangesOnDisk(const std::string& path);
    bool CloseAfterFailedSave(const QString& failure);
    void btAddClick();
    void btRemoveClick();
    void btImportClick();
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
    // The file exists but could not be read, or not all of it, so the list
    // does not hold all its words: an unchanged list must not be written
    // over them.
    enum class FileRead { Whole, Partly, Not };
    FileRead fileRead_ = FileRead::Whole;
    // The file as it was when last read or written; absent when there was none.
    std::optional<FileStamp> fileStamp_;
    // The last close could not write the file: the next failure asks the user.
    bool lastSaveFailed_ = false;
};

} // namespace zorvane::ui
