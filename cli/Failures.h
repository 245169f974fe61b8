#pragma once
// What ends a zorvane-cli run early, thrown to where the exit status is chosen.

#include "cli/Messages.h"

#include <string>
#include <vector>

namespace zorvane::cli {

// A failure worded for the user: one line on standard error, status 1.
struct Failure {
    Message message;
    std::vector<std::string> arguments;
};

// The reader of the output went away (it closed its pipe): the rest is not
// wanted, so the run ends quietly with status 0.
struct OutputClosed {};

} // namespace zorvane::cli
