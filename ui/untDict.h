#pragma once
// The dictionary manager: the user's words, sorted for display, with adding,
// removing and renaming in place. Every close writes the dictionary file; a
// file that could not be read is moved aside first, never written over.

#include "core/WordEdits.h"
#include "ui/Prompter.h"

#include <QDialog>
#include <QSize>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TfrmDict;
}

namespace zorvane::ui {

class DictionaryModel;

class TfrmDict : public QDialog {
    Q_OBJECT

public:
    TfrmDict(Prompter& prompter, std::string dictionaryPath, QWidget* parent = nullptr);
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
    void SaveDictionary();
    void MoveUnreadFileAside();
    bool CloseAfterFailedSave(const QString& failure);
    void btAddClick();
    void btRemoveClick();
    void ShowWordCount();
    void SelectRow(int row);
    std::optional<int> SelectedRow() const;
    void CommitPendingRename();

    Prompter& prompter_;
    std::string dictionaryPath_;
    std::unique_ptr<::Ui::TfrmDict> ui_;
    DictionaryModel* model_;
    // The file exists but could not be read, so the list does not hold its
    // words: an unchanged list must not be written over them.
    bool fileUnread_ = false;
    // The last close could not write the file: the next failure asks the user.
    bool lastSaveFailed_ = false;
};

} // namespace zorvane::ui
