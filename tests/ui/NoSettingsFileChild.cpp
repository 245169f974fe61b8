// The program's settings-free life in a process of its own, run by
// NoSettingsFileTest with fresh config and home folders: the windows made as
// start-up makes them, the save dialog and the manager's import dialog used
// for real, everything destroyed.
//   zorvane_no_settings_child WORK_FOLDER
// Exits 0 when the list was saved and words imported through the dialogs;
// otherwise says why on stderr and exits 1.

#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowControls.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace zorvane::test;

int Fail(const char* why) {
    std::fprintf(stderr, "no-settings child: %s\n", why);
    return EXIT_FAILURE;
}

int SaveThroughTheDialog(const fs::path& work) {
    const fs::path list = work / "list.txt";
    {
        FakePrompter prompter;
        prompter.runDialogs = true;
        prompter.fileToChoose = QString::fromStdString(list.string());
        ProgramWindows program(prompter, (work / "zorvane.dic").string());
        program.Generate(QStringLiteral("3"));
        Click(program.Main(), "btnSaveToFile");
        if (!QTest::qWaitFor([&program] { return !program.Main().SaveRunning(); }, 60000)) {
            return Fail("the save never ended");
        }
        if (prompter.fileDialogsShown != 1) {
            return Fail("the save dialog was not shown once");
        }
        if (prompter.lastDialogNative) {
            return Fail("the desktop's own dialog stood in; it records saved files");
        }
        if (!prompter.errors.isEmpty()) {
            return Fail(qPrintable(prompter.errors.join(QLatin1Char('\n'))));
        }

        const fs::path words = work / "words.txt";
        std::ofstream(words) << "kiwi\nlime\n";
        prompter.fileToChoose = QString::fromStdString(words.string());
        bool imported = false;
        program.WithManagerOpen([&program, &imported] {
            Click(program.Dict(), "btImport");
            // The file is read on a worker and its words join when the read
            // ends; closing the manager before that would cancel the import.
            const auto* import = program.Dict().findChild<QPushButton*>("btImport");
            imported = QTest::qWaitFor([import] { return import->isEnabled(); }, 60'000);
            program.Dict().close();
        });
        if (!imported) {
            return Fail("the import never ended");
        }
        if (prompter.fileDialogsShown != 2 || prompter.lastDialogNative) {
            return Fail("the import dialog was not Qt's own, shown once");
        }
        if (program.DictionaryRows() != QStringList{"kiwi", "lime"}) {
            return Fail("the words chosen in the import dialog were not added");
        }
    }
    if (!fs::exists(list)) {
        return Fail("no list file: the dialog's choice did not reach the save");
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: zorvane_no_settings_child WORK_FOLDER");
    }
    const fs::path work = argv[1];
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    return SaveThroughTheDialog(work);
}
