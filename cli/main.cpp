// zorvane-cli: the generator for scripts. Standard library and Linux calls
// only, no toolkit and no display.

#include "cli/Program.h"
#include "core/ProcessHardening.h"

#include <clocale>
#include <csignal>

int main(int argc, char** argv) {
    zorvane::MakeProcessUndumpable(); // before any password exists in memory
    // A closed pipe and a file-size limit then fail a write with an error
    // instead of ending the program: the first ends it quietly, the second
    // is reported.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The system's reasons for failures in the user's language, as the
    // window gets them; nothing written depends on the locale.
    std::setlocale(LC_ALL, "");
    return zorvane::cli::RunProgram(argc, argv);
}
