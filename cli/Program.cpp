/*
 * Turns an argument list into one command's output and an exit status. RunProgram picks the
 * language, parses the request and hands it to Answer, which either writes a single text to
 * standard output or goes on to GenerateCommand. There the words are loaded first, then the size
 * of one password is checked, and only then are passwords streamed block by block through
 * PasswordOutput into the chosen target. Failures travel up as exceptions to the handlers in
 * RunProgram, which word them through Messages and choose the status.
 */
#include "cli/Program.h"

#include "cli/Arguments.h"
#include "cli/Failures.h"
#include "cli/Messages.h"
#include "cli/OptionTexts.h"
#include "cli/OutputTarget.h"
#include "cli/PasswordOutput.h"
#include "cli/RunWords.h"
#include "core/AtomicWrite.h"
#include "core/Errors.h"
#include "core/Generator.h"
#include "core/Strength.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <unistd.h>
#include <variant>

#ifndef ZORVANE_VERSION
#error "ZORVANE_VERSION must name the project's version"
#endif

namespace zorvane::cli {

namespace {

constexpr std::string_view kProgramName = "zorvane-cli";

// Binds the message tables to one language, chosen once per run, so callers pass only the message
// and its arguments.
class Messages {
public:
    explicit Messages(Language language) : language_(language) {}

    Language Spoken() const { return language_; }

    std::string Text(Message message, const std::vector<std::string>& arguments,
                     std::optional<long long> count = std::nullopt) const {
        return MessageWith(message, language_, arguments, count);
    }

    // The program's own reasons in the user's language; the system's as it words them.
    std::string FileReason(const FileError& error) const {
        // FileRefusal::None marks an error whose reason is already finished text; any other value
        // is looked up in the user's language here.
        return error.Refusal() == FileRefusal::None
                   ? error.Reason()
                   : FileRefusalText(error.Refusal(), language_, error.Argument());
    }

    std::string StrengthLine(int bits) const {
        const std::string level(MessageText(LevelMessage(LevelForBits(bits)), language_));
        return Text(Message::StrengthBits, {level}, bits) + "\n";
    }

    void Report(const UsageError& error) const {
        // The error holds either a RunRefusal, whose text takes no arguments, or a Message, which
        // is filled in with the error's arguments and count.
        const auto* refusal = std::get_if<RunRefusal>(&error.message);
        ReportLine(refusal ? std::string(RunRefusalText(*refusal, language_))
                           : Text(std::get<Message>(error.message), error.arguments, error.count),
                   true);
    }

    void Report(Message message, const std::vector<std::string>& arguments, bool usage) const {
        ReportLine(Text(message, arguments), usage);
    }

private:
    // One line on standard error; usage errors point to --help.
    void ReportLine(const std::string& text, bool usage) const {
        std::string line = std::string(kProgramName) + ": " + text;
        if (usage) {
            line.append(" ").append(MessageText(Message::UsageHint, language_));
        }
        line.push_back('\n');
        // Nothing more can be done when standard error itself fails.
        (void)WriteAll(STDERR_FILENO, line);
    }

    static Message LevelMessage(StrengthLevel level) {
        switch (level) {
        // Poor leaves the switch to share the final return, which also gives a value outside the
        // enumeration a defined result.
        case StrengthLevel::Poor:
            break;
        case StrengthLevel::Weak:
            return Message::Weak;
        case StrengthLevel::Good:
            return Message::Good;
        case StrengthLevel::Excellent:
            return Message::Excellent;
        }
        return Message::Poor;
    }

    Language language_;
};

// A run holds one password at a time; one that could not fit in memory is
// refused as the window refuses its list.
void CheckPasswordFitsInMemory(const Request& request, const WordList& words) {
    // The limit applies to a single password, so the quantity is set to 1 on a copy; a long run of
    // short passwords must not be refused.
    PasswordOptions one = request.options;
    one.quantity = 1;
    const std::size_t longestWord = one.useDictionary ? LongestWordBytes(words) : 0;
    // A bound exactly at the limit passes. The shift by 30 below turns bytes into whole GiB for
    // the message.
    if (RunListSizeBound(one, longestWord) > kMaxRunListBytes) {
        throw Failure{Message::PasswordTooLong, {std::to_string(kMaxRunListBytes >> 30)}};
    }
}

std::string StrengthLine(const Request& request, const WordList& words, const Messages& messages) {
    const std::optional<int> bits = PasswordStrengthBits(request.options, words);
    // Words are checked on loading, so a figure always exists here.
    return bits ? messages.StrengthLine(*bits) : std::string();
}

// Generates the whole list into write, a window's run at a time: the
// generator counts in 32 bits, a run here may be longer.
void GenerateInto(const Request& request, const WordList& words, const FileChunkWriter& write) {
    // One output serves all the calls below, so row numbers and the JSON array run on across them.
    PasswordOutput output(request.format, write);
    PasswordOptions options = request.options;
    constexpr auto kMostPerCall =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    // A quantity of 5,000,000,000 takes three calls: 2,147,483,647 twice, then 705,032,706. A
    // quantity of 0 makes no call and goes straight to Finish.
    for (std::uint64_t left = request.quantity; left > 0;) {
        const std::uint64_t count = std::min(left, kMostPerCall);
        options.quantity = static_cast<std::int32_t>(count);
        Generate(options, words,
                 [&output](GeneratedPassword&& password) { output.Add(password.text); });
        left -= count;
    }
    // Needed even after the last password: it hands on the partly filled block and closes the
    // format.
    output.Finish();
}

// The words a run reads: none when it has no words or draws the built-in list.
WordList WordsOfRun(const Request& request) {
    return DrawsFromDictionary(request.options) ? LoadRunWords(request) : WordList();
}

int GenerateCommand(const Request& request, const Messages& messages) {
    // Loading and checking come before WriteList, so a missing dictionary or an oversized password
    // throws before any output is begun.
    const WordList words = WordsOfRun(request);
    CheckPasswordFitsInMemory(request, words);
    if (request.printStrength) {
        // Goes to standard error to keep the password list free of other text; if that write
        // fails, the list is still produced.
        const std::string line = StrengthLine(request, words, messages);
        (void)WriteAll(STDERR_FILENO, line);
    }
    WriteList(request.outputPath,
              [&](const FileChunkWriter& write) { GenerateInto(request, words, write); });
    return kExitSuccess;
}

int Answer(const Request& request, const Messages& messages) {
    switch (request.command) {
    case Command::Help:
        WriteToStandardOutput(HelpText(messages.Spoken()));
        return kExitSuccess;
    case Command::Version:
        WriteToStandardOutput(std::string(kProgramName) + " " ZORVANE_VERSION "\n");
        return kExitSuccess;
    case Command::Strength: {
        const WordList words = WordsOfRun(request);
        WriteToStandardOutput(StrengthLine(request, words, messages));
        return kExitSuccess;
    }
    case Command::Generate:
    case Command::Passphrase:
        break;
    }
    // Generate and Passphrase share this path; what sets them apart is already in the request.
    return GenerateCommand(request, messages);
}

} // namespace

int RunProgram(int argc, const char* const* argv) {
    // Built outside the try block because the handlers below need it to word their reports.
    const Messages messages(
        ChosenLanguage([](const char* name) -> const char* { return std::getenv(name); }));
    try {
        // Skips the program name: an argc of 3 gives two arguments. The max keeps an argc of 0
        // from becoming a huge unsigned length.
        const Request request =
            ParseArguments({argv + 1, static_cast<std::size_t>(std::max(argc - 1, 0))});
        return Answer(request, messages);
    } catch (const UsageError& error) {
        messages.Report(error);
        return kExitUsage;
    } catch (const OutputClosed&) {
        // A reader that stops early, as head does, is no error: no message, and the status is
        // success.
        return kExitSuccess;
    } catch (const Failure& failure) {
        messages.Report(failure.message, failure.arguments, false);
    } catch (const FileCreateError& error) {
        messages.Report(Message::CannotCreateFile, {error.Path(), messages.FileReason(error)},
                        false);
    } catch (const FileOpenError& error) {
        messages.Report(Message::CannotOpenFile, {error.Path(), messages.FileReason(error)}, false);
    } catch (const std::bad_alloc&) {
        messages.Report(Message::OutOfMemory, {}, false);
    }
    // Reached only from the handlers that report without returning; usage errors and closed output
    // have already returned their own status.
    return kExitFailure;
}

} // namespace zorvane::cli
