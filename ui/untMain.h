#pragma once
// The main window: generation options, the numbered result list, and the
// ways out for a list (clipboard, file). It knows no other window: the
// commands that open one are signals, connected at start-up.

#include "core/DictionaryFile.h"
#include "core/Strength.h"
#include "core/WordList.h"
#include "ui/Prompter.h"

#include <QMainWindow>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QCloseEvent;

namespace Ui {
class TfrmMain;
}

namespace zorvane {
enum class CharClass;
struct PasswordOptions;
struct WordListFigures;
} // namespace zorvane

namespace zorvane::ui {

class AnnouncedLabel;
class ClipboardCountdown;
class ListSaver;
class OptionRows;
class OptionsPage;
class PassphraseOptions;
class PasswordListModel;
class ResultList;

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // Without a dictionary path (no home folder) it works without words.
    TfrmMain(Prompter& prompter, std::optional<std::string> dictionaryPath,
             QWidget* parent = nullptr);
    // With the words start-up has read for every window.
    TfrmMain(Prompter& prompter, std::optional<std::string> dictionaryPath,
             const StartingDictionary& start, QWidget* parent = nullptr);
    // A save still writing is waited for, so no file is left half made.
    ~TfrmMain() override;

    // The words generation draws from, as last loaded from the dictionary
    // file, without the words that hold hidden characters.
    const WordList& DictionaryWords() const;
    // The rows of the result list.
    const PasswordListModel& Passwords() const;
    // Whether a list file is being written; Generate and Save wait until it ends.
    bool SaveRunning() const;

    // The dictionary manager has just written words to the file, or taken
    // the words start-up read: they take the place of the words without
    // reading the file again. Without this call while the manager is open,
    // the file is read once it has closed.
    //
    // Words that can all be drawn are used where they are, not copied: ten
    // million words would take a quarter of a second and their size again
    // in memory. words must then last, unchanged but while the manager is
    // open, until this window takes or reads other words; the manager's own
    // list does, as the manager is modal and is followed by one or the other.
    void TakeDictionaryWords(const WordList& words, const WordTally& tally);
    // The figures of the words start-up read, measured by the manager, so
    // that they are not measured twice.
    void TakeStartingFigures(const WordTally& tally);
    // The words start-up has read once this window shows; its failure is
    // reported as when they are read before.
    void TakeStartingDictionary(const StartingDictionary& start);
    // While start-up reads the words, the commands that need them wait.
    void SetDictionaryLoading(bool loading);
    // Start-up's read was cancelled: the window goes on without words and
    // says why; the file is not read again until the next start.
    void DictionaryLoadCancelled();

signals:
    // Shown modally: the words are reloaded once it returns.
    void DictionaryManagerRequested();
    void AboutRequested();
    void UserGuideRequested();
    void SupportRequested();
    void WebsiteRequested();
    // A list file has been written, or its error shown.
    void SaveFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const StartingDictionary& start);
    void TakeStartingWords(const StartingDictionary& start);
    void ConnectHandlers();
    void KeepControlSizes();
    void FitToTheScreen();
    void PrepareStatusLine();
    void NameMenuSeparators();
    void PrepareKeyboard();
    void GoToPage(int step);
    // Taller than drawn where the font needs it, so the list still shows as
    // many rows as it was drawn with (as far as the screen allows).
    void GrowForTheListsRows();
    void ConnectStatusLine();

    // Event handlers with more to do than one call; each runs guarded.
    void btnDictClick();
    void cbDictClick(bool checked);
    // Why Use Dictionary has no words to draw from.
    QString NoWordsWarning() const;

    void GeneratePasswords();
    // Shows the error box and answers false when the run's list could outgrow
    // the memory a run may take.
    bool RunFitsInMemory(const PasswordOptions& options);
    // The options as the controls stand; ConvertError when a number box holds no number.
    PasswordOptions CollectOptions() const;
    void ClearList();
    void CopySelectedToClipboard();
    void AskAndSavePasswordList();
    void EnableListCommands(bool enabled);
    // A word on what a command just did, shown first on the status line
    // until the next one or the next run, and told to a screen reader.
    void ShowNotice(const QString& notice);
    void LoadDictionaryWords();
    // The status line: the last command's notice, the clipboard's
    // countdown, how many passwords the run shown made and how many of its
    // rows repeat an earlier one, then apart from the list the strength of
    // the options as they stand. A screen reader hears it after each run.
    void ShowStatus();
    std::optional<int> StrengthOfOptions();
    // Why the options can make no password (a class left empty, a mixed
    // length too short), if so; none while a number is half typed.
    std::optional<QString> RefusalOfOptions() const;
    // What the strength needs from the words, worked out when a figure first
    // needs a word after each load, then kept.
    const WordListFigures& DictionaryFigures();

    std::unique_ptr<Ui::TfrmMain> ui_;
    QSize designSize_; // as the .ui file gives it
    Prompter& prompter_;
    std::optional<std::string> dictionaryPath_;
    WordList slDictWords_;
    // What generation draws from: slDictWords_, or the manager's words when
    // all of them can be drawn (see TakeDictionaryWords).
    const WordList* drawnWords_ = &slDictWords_;
    // Words of the file left out of slDictWords_ for their hidden characters.
    std::size_t hiddenWords_ = 0;
    std::unique_ptr<WordListFigures> dictFigures_; // null until needed after a load
    bool wordsTaken_ = false;                      // from the manager, while it was open
    bool dictionaryNotLoaded_ = false;             // start-up's read was cancelled
    ResultList* list_ = nullptr;                   // owned by the list's view
    ListSaver* saver_ = nullptr;                   // owned by the window
    std::unique_ptr<OptionRows> generalRows_;      // the General page's options
    OptionsPage* options_ = nullptr;               // owned by the window
    PassphraseOptions* passphrase_ = nullptr;      // owned by the window
    AnnouncedLabel* lblStatus_ = nullptr;          // owned by the status bar
    ClipboardCountdown* countdown_ = nullptr;      // owned by the window
    QString notice_;                               // of the last command, if any
    std::size_t repeatedRows_ = 0;                 // of the list shown
    std::optional<std::size_t> generatedRows_;     // by the run shown, if any
};

} // namespace zorvane::ui
