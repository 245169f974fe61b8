#pragma once
// The program's windows as start-up makes them, all on one dictionary file,
// and the wiring between them: the main window's requests open the
// dictionary manager and the About box modally, the user guide maximised,
// and hand the website and support over to the desktop.

#include "ui/untAbout.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <optional>
#include <string>

namespace zorvane::app {

class ApplicationWindows {
public:
    // Without a dictionary path (no home folder) the windows work without a dictionary.
    ApplicationWindows(ui::Prompter& prompter, const std::optional<std::string>& dictionaryPath);
    // With the dictionary already read, once for both windows.
    ApplicationWindows(ui::Prompter& prompter, const std::optional<std::string>& dictionaryPath,
                       StartingDictionary&& start);
    // The program ends with its windows: passwords it left on the clipboard go too.
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    ui::TfrmMain& Main() { return frmMain_; }
    ui::TfrmDict& Dict() { return frmDict_; }
    ui::TfrmAbout& About() { return frmAbout_; }

private:
    ui::TfrmMain frmMain_;
    // Both dialogs belong to the application, not to the main window, and
    // open in the middle of the desktop.
    ui::TfrmDict frmDict_;
    ui::TfrmAbout frmAbout_;
};

} // namespace zorvane::app
