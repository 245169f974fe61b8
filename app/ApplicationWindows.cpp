#include "app/ApplicationWindows.h"

#include "ui/Clipboard.h"
#include "ui/HelpWindow.h"
#include "ui/Launches.h"

#include <QApplication>
#include <QIcon>

namespace zorvane::app {

ApplicationWindows::ApplicationWindows(ui::Prompter& prompter,
                                       const std::optional<std::string>& dictionaryPath)
    : ApplicationWindows(prompter, dictionaryPath, ReadStartingDictionary(dictionaryPath)) {}

// The main window copies the words read; the manager takes them over.
ApplicationWindows::ApplicationWindows(ui::Prompter& prompter,
                                       const std::optional<std::string>& dictionaryPath,
                                       StartingDictionary&& start)
    : frmMain_(prompter, dictionaryPath, start),
      frmDict_(prompter, dictionaryPath, std::move(start)) {
    frmMain_.TakeStartingFigures(frmDict_.Tally());
    // Every window of the program, the user guide included, shows its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvane.svg")));
    using ui::TfrmMain;
    // The words the manager has just written need no reading back.
    QObject::connect(&frmMain_, &TfrmMain::DictionaryManagerRequested, &frmDict_, [this] {
        frmDict_.exec();
        if (frmDict_.FileHoldsTheWords()) {
            frmMain_.TakeDictionaryWords(frmDict_.Words(), frmDict_.Tally());
        }
    });
    QObject::connect(&frmMain_, &TfrmMain::AboutRequested, &frmAbout_,
                     [this] { frmAbout_.exec(); });
    QObject::connect(&frmMain_, &TfrmMain::UserGuideRequested, &frmMain_,
                     [this] { ui::ShowUserGuide(&frmMain_); });
    QObject::connect(&frmMain_, &TfrmMain::SupportRequested, &frmMain_,
                     [] { ui::ContactSupport(); });
    QObject::connect(&frmMain_, &TfrmMain::WebsiteRequested, &frmMain_, [] { ui::VisitWebsite(); });
}

ApplicationWindows::~ApplicationWindows() {
    ui::ClearSecretFromClipboard();
}

} // namespace zorvane::app
