#pragma once
// zorvane-cli's command line: the command and its options.

#include "cli/Messages.h"
#include "cli/OptionTable.h"
#include "core/Generator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace zorvane::cli {

enum class Command { Generate, Strength, Help, Version, Passphrase };

struct Request {
    Command command = Command::Help;
    // quantity stays 1 here: the run's own count is wider than a window's.
    PasswordOptions options;
    std::uint64_t quantity = 1;
    OutputFormat format = OutputFormat::Plain;
    std::optional<std::string> outputPath;
    std::optional<std::string> dictionaryPath;
    bool printStrength = false;

    bool operator==(const Request&) const = default;
};

// A command line that cannot be run: the message, its arguments and, for a
// message with a count, the count; or the core's own refusal of the options,
// worded by the catalogue as the window words it.
struct UsageError {
    std::variant<Message, RunRefusal> message;
    std::vector<std::string> arguments;
    std::optional<long long> count;
};

// The request the arguments (without the program name) make. The first
// --help or --version answers at once; anything wrong before it throws
// UsageError.
Request ParseArguments(std::span<const char* const> arguments);

} // namespace zorvane::cli
