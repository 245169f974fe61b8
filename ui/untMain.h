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

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCloseEvent;
class QFileDialog;
class QLabel;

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
    void PrepareStatusLine();
    void NameMenuSeparators();
    void ConnectStatusLine();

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
    // The options as the controls stand; ConvertError when a number box holds no number.
    PasswordOptions CollectOptions() const;
    void ClearList();
    void CopySelectedToClipboard();
    std::vector<bool> SelectedRows() const;
    void AskAndSavePasswordList();
    void SavePasswordList(const QString& fileName);
    void LoadDictionaryWords();
    // The status line: the strength of the options as they stand, and how
    // many rows of the list shown repeat an earlier one.
    void ShowStatus();
    std::optional<int> StrengthOfOptions() const;
    void Guarded(const std::function<void()>& handler);
    static void Follow(const std::function<void()>& link);

    std::unique_ptr<Ui::TfrmMain> ui_;
    Prompter& prompter_;
    std::string dictionaryPath_;
    WordList slDictWords_;
    PasswordListModel* passwords_ = nullptr; // owned by the window
    QFileDialog* dlgSave_ = nullptr;         // owned by the window
    QLabel* lblStrength_ = nullptr;          // owned by the status bar
    std::size_t repeatedRows_ = 0;           // of the list shown
    MainWindowLinks links_;
    bool saving_ = false; // a save is writing while the window stays responsive
};

} // namespace zorvane::ui
