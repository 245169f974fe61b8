// One copy of the program in a process of its own, run twice at once by
// TwoProcessesTest: the windows as start-up makes them on one dictionary, a
// word added in the manager, and the manager closed at a moment the test
// chooses, so that two copies save at nearly the same time.
//   zorvane_dictionary_copy_child DICTIONARY WORD
// Prints "ready" once the word is in the list, then reads from its input the
// CLOCK_MONOTONIC time in nanoseconds at which to close. Exits 0 when the
// manager closed without a message; otherwise says why on stderr and exits 1.

#include "tests/support/FakePrompter.h"
#include "tests/support/ProgramWindows.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

namespace {

using namespace zorvane::test;

int Fail(const std::string& why) {
    std::fprintf(stderr, "dictionary copy: %s\n", why.c_str());
    return EXIT_FAILURE;
}

void SleepUntil(long long nanoseconds) {
    const timespec at{static_cast<time_t>(nanoseconds / 1000000000),
                      static_cast<long>(nanoseconds % 1000000000)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
}

int AddAndCloseOnCue(const std::string& path, const QString& word) {
    FakePrompter prompter;
    ProgramWindows program(prompter, path);
    bool cued = false;
    program.WithManagerOpen([&] {
        program.AddWord(word);
        std::cout << "ready" << std::endl;
        long long closeAt = 0;
        cued = static_cast<bool>(std::cin >> closeAt);
        SleepUntil(closeAt);
        program.Dict().close();
    });
    if (!cued) {
        return Fail("no time to close at");
    }
    if (!prompter.errors.isEmpty()) {
        return Fail(prompter.errors.join(QLatin1Char('\n')).toStdString());
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return Fail("usage: zorvane_dictionary_copy_child DICTIONARY WORD");
    }
    QApplication app(argc, argv);
    return AddAndCloseOnCue(argv[1], QString::fromUtf8(argv[2]));
}
