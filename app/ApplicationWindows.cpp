#include "app/ApplicationWindows.h"

#include "ui/Clipboard.h"
#include "ui/HelpWindow.h"
#include "ui/Launches.h"

#include <QApplication>
#include <QIcon>

namespace zorvane::app {

ApplicationWindows::ApplicationWindows(ui::Prompter& prompter, const std::string& dictionaryPath)
    : frmMain_(prompter, dictionaryPath), frmDict_(prompter, dictionaryPath) {
    // Every window of the program, the user guide included, shows its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvane.svg")));
    using ui::TfrmMain;
    QObject::connect(&frmMain_, &TfrmMain::DictionaryManagerRequested, &frmDict_,
                     [this] { frmDict_.exec(); });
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
