#include "app/ApplicationWindows.h"

#include "ui/Clipboard.h"
#include "ui/HelpWindow.h"
#include "ui/Launches.h"
#include "ui/UserTexts.h"
#include "ui/WordFileRead.h"

#include <QApplication>
#include <QIcon>

#include <utility>

namespace zorvane::app {

ApplicationWindows::ApplicationWindows(ui::Prompter& prompter,
                                       const std::optional<std::string>& dictionaryPath)
    : ApplicationWindows(prompter, dictionaryPath, ReadStartingDictionary(dictionaryPath)) {}

// The main window copies the words read; the manager takes them over.
ApplicationWindows::ApplicationWindows(ui::Prompter& prompter,
                                       const std::optional<std::string>& dictionaryPath,
                                       StartingDictionary&& start)
    : frmMain_(prompter, dictionaryPath, start),
      frmDict_(prompter, dictionaryPath, std::move(start)), dictionaryPath_(dictionaryPath),
      readDictionary_([](const std::string& path, const ReadSteps& steps) {
          return ReadDictionary(path, steps);
      }),
      startingRead_(new ui::WordFileRead(frmMain_)) {
    frmMain_.TakeStartingFigures(frmDict_.Tally());
    ConnectWindows();
}

// Nothing read yet stands for no file: neither window has words until the read ends.
ApplicationWindows::ApplicationWindows(ui::Prompter& prompter,
                                       const std::optional<std::string>& dictionaryPath, LoadLater)
    : ApplicationWindows(prompter, dictionaryPath, StartingDictionary{}) {}

void ApplicationWindows::ConnectWindows() {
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

void ApplicationWindows::LoadDictionary() {
    if (!dictionaryPath_ || DictionaryLoading()) {
        return;
    }
    frmMain_.SetDictionaryLoading(true);
    startingRead_->Start([read = readDictionary_, path = *dictionaryPath_](
                             const ReadSteps& steps) { return read(path, steps); },
                         ui::DictionaryLoadingCaption(), ui::DictionaryLoadingLabel(),
                         [this](ui::WordsRead& read) { DictionaryLoaded(read); });
}

bool ApplicationWindows::DictionaryLoading() const {
    return startingRead_->Running();
}

void ApplicationWindows::DictionaryLoaded(ui::WordsRead& read) {
    frmMain_.SetDictionaryLoading(false);
    if (read.cancelled) {
        frmMain_.DictionaryLoadCancelled();
        frmDict_.DictionaryLoadCancelled();
        return;
    }
    StartingDictionary start{std::move(read.read), read.failure};
    if (start.failure || !start.read) {
        // Each window reports a failure its own way, the main window first.
        frmMain_.TakeStartingDictionary(start);
        frmDict_.TakeStartingDictionary(std::move(start));
        return;
    }
    // The manager sorts the words and measures them once; the main window
    // takes both, as it does when the manager closes.
    frmDict_.TakeStartingDictionary(std::move(start));
    frmMain_.TakeDictionaryWords(frmDict_.Words(), frmDict_.Tally());
}

} // namespace zorvane::app
