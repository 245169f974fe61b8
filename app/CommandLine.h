// The program's command line: the answers to --help and --version, and the
// check that everything else is one of the toolkit's own options. It runs
// before the application object exists, so it needs no display.

#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace zorvane::app {

enum class CommandLineAction { Run, ShowHelp, ShowVersion, Reject };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    // Why the arguments were rejected, in one line without the program name.
    std::string error;
    // A display plug-in was named with -platform, so the toolkit needs no
    // DISPLAY or WAYLAND_DISPLAY from the environment.
    bool platformGiven = false;
};

// Exit statuses, as the manual page lists them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageText();
std::string VersionText();

// Prints what the command line asks for (help and version to `out`, a
// rejection and the usage to `err`) and returns the exit status; returns
// nothing when the window should open.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine, std::FILE* out,
                                     std::FILE* err);

} // namespace zorvane::app
