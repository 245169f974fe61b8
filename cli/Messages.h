#pragma once
// What zorvane-cli says to its user, in English, German or French: the
// English is marked here (or in the core, for its refusals) for the
// translation catalogue, whose German and French the tool compiles in. The
// passwords and files it writes never depend on the language.

#include "cli/Catalogue.h"
#include "core/Errors.h"
#include "core/Language.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvane {
enum class RunRefusal;
} // namespace zorvane

namespace zorvane::cli {

using zorvane::EnvironmentReader;

// The language of the messages, chosen as the window chooses its own
// (zorvane::ChosenLanguage): English, German or French, English by default.
Language ChosenLanguage(EnvironmentReader readEnvironment);

// The catalogue's context of the tool's own texts (QT_TRANSLATE_NOOP's first
// argument, "zorvane-cli", in cli/).
inline constexpr std::string_view kToolContext = "zorvane-cli";

enum class Message {
    // usage errors
    UnknownOption,
    MissingValue,
    UnexpectedValue,
    UnexpectedArgument,
    NoCommand,
    UnknownCommand,
    NotANumber,
    NumberTooLarge,
    UnknownValue,
    NotForStrength,
    NumberOutOfRange,
    TooManyCharacters,
    NotText,
    SpecialNotAllowed,
    OutputEndsInSlash,
    UsageHint,
    // failures
    CannotOpenFile,
    CannotCreateFile,
    NoDictionary,
    EmptyDictionary,
    NoHomeFolder,
    OnlyHiddenWords,
    CannotReadInput,
    InputTooLarge,
    InputHoldsNoWords,
    InputOnlyHiddenWords,
    CannotWriteOutput,
    CannotWriteStream,
    PasswordTooLong,
    OutOfMemory,
    // the strength line
    StrengthBits,
    Poor,
    Weak,
    Good,
    Excellent,
    // passphrases and the word options
    WordOptionWithoutWord,
    EmptyPasswords,
    NotForPassphrase,
};

inline constexpr std::size_t kMessageCount =
    static_cast<std::size_t>(Message::NotForPassphrase) + 1;

// The message's pattern in language, from the translation catalogue; %1,
// %2 ... stand for its arguments, and %n for the count of a message with
// one, whose plural form count picks.
std::string_view MessageText(Message message, Language language, long long count = 1);

// The core's refusal of a run's options in language, from the catalogue.
std::string_view RunRefusalText(RunRefusal refusal, Language language);

// The core's refusal of a file in language, from the catalogue, with its
// argument (FileError::Argument) for %1: the core words each refusal once,
// so a new one needs nothing here. Empty for FileRefusal::None.
std::string FileRefusalText(FileRefusal refusal, Language language, const std::string& argument);

// pattern with each %N replaced by the N-th argument (from 1), and %n (or
// %Ln) by count where there is one. Counts are plain digits: scripts read
// them, and the tool's counts are small.
std::string FillIn(std::string_view pattern, std::span<const std::string> arguments,
                   std::optional<long long> count = std::nullopt);

// message in language, filled in; count for a message with one.
std::string MessageWith(Message message, Language language, std::span<const std::string> arguments,
                        std::optional<long long> count = std::nullopt);

} // namespace zorvane::cli
