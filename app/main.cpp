// Start-up: the application object, the windows in their order, then the
// event loop until the main window closes or "Exit" is chosen. Nothing is
// saved at exit.

#include "app/ApplicationWindows.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "core/Paths.h"
#include "core/ProcessHardening.h"
#include "ui/Translations.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

int main(int argc, char** argv) {
    zorvane::MakeProcessUndumpable(); // before any password exists in memory
    // A file-size limit then makes a write fail with an error instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const zorvane::app::CommandLine commandLine = zorvane::app::ParseCommandLine(argc, argv);
    if (const auto status = zorvane::app::AnswerCommandLine(commandLine, stdout, stderr)) {
        return *status;
    }
    if (!zorvane::app::DisplayNamed(commandLine.platformGiven)) {
        return EXIT_FAILURE;
    }
    zorvane::app::WatchDisplayConnection();
    QApplication app(argc, argv);
    zorvane::app::EndDisplayWatch();

    // The display name follows the application name. Set on its own it would
    // be appended to the captions of the other windows.
    QApplication::setApplicationName(QStringLiteral("Zorvane"));

    const zorvane::ui::Translations translations(
        [](const char* name) -> const char* { return std::getenv(name); });
    zorvane::ui::DesktopPrompter prompter;
    // The window first: a large dictionary is read behind it, with its progress.
    zorvane::app::ApplicationWindows windows(prompter, zorvane::DictionaryLocation(),
                                             zorvane::app::ApplicationWindows::LoadLater{});
    windows.Main().show();
    windows.LoadDictionary();
    return QApplication::exec();
}
