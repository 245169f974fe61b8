#pragma once
// The main window: generation options, the numbered result list, and the
// ways out for a list (clipboard, file). It knows no other window; the
// commands that open them arrive as MainWindowLinks.

// moc needs none of the core's types, and its parser stumbles on some
// C++20 standard headers they pull in.
#ifndef Q_MOC_RUN
#include "core/Generator.h"
#endif
#include "ui/Platform.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCloseEvent;
class QFileDialog;

namespace Ui {
class TfrmMain;
}

namespace zorvane::ui {

class PasswordListModel;

// What the main window's commands open elsewhere; an empty link does nothing.
struct MainWindowLinks {
    std::function<void()> showDictionaryManager; // modal; the words are reloaded afterwards
    std::function<void()> showAbout;
    std::function<void()> openUserGuide;
    std::function<void()> contactSupport;
    std::function<void()> visitWebsite;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    TfrmMain(Prompter& prompter, std::string dictionaryPath, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void SetLinks(MainWindowLinks links);

    // The words generation draws from, as last loaded from the dictionary file.
    const WordList& DictionaryWords() const;
    // The rows of the result list.
    const PasswordListModel& Passwords() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ConnectHandlers();
    void ApplyWindowFont();
    void KeepControlSizes();
    void PrepareResultList();
    void PrepareSaveDialog();
    void NameMenuSeparators();

    // Event handlers; each runs guarded, so a failure reaches the error box.
    void btnGenerateClick();
    void btnClearListClick();
    void btnCopyClipClick();
    void Copylisttoclipboard1Click();
    void btnSaveToFileClick();
    void Savelisttotextfile1Click();
    void btnDictClick();
    void cbDictClick(bool checked);
    void Exit1Click();
    void About1Click();
    void Contents1Click();
    void Contacttechnicalsupport1Click();
    void Getmoreusefultools1Click();

    void GeneratePasswords();
    PasswordOptions CollectOptions(std::int32_t quantity, std::int32_t length) const;
    void ClearList();
    void CopySelectedToClipboard();
    std::vector<bool> SelectedRows() const;
    void AskAndSavePasswordList();
    void SavePasswordList(const QString& fileName);
    void LoadDictionaryWords();
    void Guarded(const std::function<void()>& handler);
    static void Follow(const std::function<void()>& link);

    std::unique_ptr<Ui::TfrmMain> ui_;
    Prompter& prompter_;
    std::string dictionaryPath_;
    WordList slDictWords_;
    PasswordListModel* passwords_ = nullptr; // owned by the window
    QFileDialog* dlgSave_ = nullptr;         // owned by the window
    MainWindowLinks links_;
    bool saving_ = false; // a save is writing while the window stays responsive
};

} // namespace zorvane::ui
