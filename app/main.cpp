// Start-up: the application object, the windows in their order, then the
// event loop until the main window closes or "Exit" is chosen. Nothing is
// saved at exit.

#include "app/CommandLine.h"
#include "core/Dictionary.h"
#include "ui/Launches.h"
#include "ui/Platform.h"
#include "ui/untAbout.h"
#include "ui/untDict.h"
#include "ui/untMain.h"

#include <QApplication>
#include <QIcon>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kNoDisplayMessage =
    "zorvane: a graphical display is needed; none is available (DISPLAY and WAYLAND_DISPLAY "
    "are not set)\n";

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

const char* ValueOf(const char* name) {
    return IsSet(name) ? std::getenv(name) : "(unset)";
}

bool DisplayAvailable(const zorvane::app::CommandLine& commandLine) {
    return commandLine.platformGiven || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
           IsSet("QT_QPA_PLATFORM");
}

QtMessageHandler defaultMessageHandler = nullptr;

// While the application object connects to the display, a failure would
// otherwise end in the toolkit's abort; say it in one line instead.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "zorvane: a graphical display is needed; the one set could not be opened "
                     "(DISPLAY=%s WAYLAND_DISPLAY=%s QT_QPA_PLATFORM=%s)\n",
                     ValueOf("DISPLAY"), ValueOf("WAYLAND_DISPLAY"), ValueOf("QT_QPA_PLATFORM"));
        std::_Exit(EXIT_FAILURE);
    }
    if (defaultMessageHandler != nullptr) {
        defaultMessageHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit then makes a write fail with an error instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const zorvane::app::CommandLine commandLine = zorvane::app::ParseCommandLine(argc, argv);
    if (const auto status = zorvane::app::AnswerCommandLine(commandLine, stdout, stderr)) {
        return *status;
    }
    if (!DisplayAvailable(commandLine)) {
        std::fputs(kNoDisplayMessage, stderr);
        return EXIT_FAILURE;
    }

    defaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultMessageHandler);

    // The display name follows the application name. Set on its own it would
    // be appended to the captions of the other windows.
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvane.svg")));

    zorvane::ui::DesktopPrompter prompter;
    const std::string dictionaryPath = zorvane::DictionaryLocation();
    zorvane::ui::TfrmMain frmMain(prompter, dictionaryPath);
    // Both dialogs belong to the application, not to the main window, and
    // open in the middle of the desktop.
    zorvane::ui::TfrmDict frmDict(prompter, dictionaryPath);
    zorvane::ui::TfrmAbout frmAbout;
    frmMain.SetLinks(zorvane::ui::ApplicationLinks(frmMain, frmDict, frmAbout));

    frmMain.show();
    return QApplication::exec();
}
