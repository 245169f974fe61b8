#pragma once
// The program's windows as start-up makes them, all on one dictionary file,
// and the wiring between them: the main window's requests open the
// dictionary manager and the About box modally, the user guide maximised,
// and hand the website and support over to the desktop.

#include "ui/untAbout.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <functional>
#include <optional>
#include <string>

namespace zorvane::ui {
class WordFileRead;
struct WordsRead;
} // namespace zorvane::ui

namespace zorvane::app {

class ApplicationWindows {
public:
    // Without a dictionary path (no home folder) the windows work without a dictionary.
    ApplicationWindows(ui::Prompter& prompter, const std::optional<std::string>& dictionaryPath);
    // With the dictionary already read, once for both windows.
    ApplicationWindows(ui::Prompter& prompter, const std::optional<std::string>& dictionaryPath,
                       StartingDictionary&& start);
    // The windows at once, without words: LoadDictionary reads them once
    // the main window shows.
    struct LoadLater {};
    ApplicationWindows(ui::Prompter& prompter, const std::optional<std::string>& dictionaryPath,
                       LoadLater);
    // The program ends with its windows: passwords it left on the clipboard go too.
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    ui::TfrmMain& Main() { return frmMain_; }
    ui::TfrmDict& Dict() { return frmDict_; }
    ui::TfrmAbout& About() { return frmAbout_; }

    // Reads the dictionary on a worker while the main window answers; a read
    // that lasts shows its progress over the main window, with Cancel. Both
    // windows take the words when it ends; cancelled, they go on without
    // them and leave the file as it is.
    void LoadDictionary();
    bool DictionaryLoading() const;

private:
    friend struct ApplicationWindowsTestAccess;
    void ConnectWindows();
    void DictionaryLoaded(ui::WordsRead& read);

    ui::TfrmMain frmMain_;
    // Both dialogs belong to the application, not to the main window, and
    // open in the middle of the desktop.
    ui::TfrmDict frmDict_;
    ui::TfrmAbout frmAbout_;
    std::optional<std::string> dictionaryPath_;
    using DictionaryReader =
        std::function<std::optional<DictionaryRead>(const std::string& path, const ReadSteps&)>;
    DictionaryReader readDictionary_;
    ui::WordFileRead* startingRead_; // owned by the main window
};

} // namespace zorvane::app
