#pragma once
// zorvane-cli from its arguments to its exit status.

namespace zorvane::cli {

// Exit statuses, as the manual page lists them.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Runs the command line: the output to standard output or the chosen file,
// messages to standard error, in the user's language.
int RunProgram(int argc, const char* const* argv);

} // namespace zorvane::cli
