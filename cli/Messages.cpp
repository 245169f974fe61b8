/*
 * Holds the English wording of the tool's messages and turns a message, a language and its
 * arguments into the line a user reads. MessageWith is the full path: MessageText looks up the row
 * in the table, Translated exchanges the English source for the chosen language's form, and FillIn
 * puts the arguments and the count in place. Refusals that come from the core bring their own
 * pattern and context and skip the table, but go through the same catalogue. The table is constant
 * and checked at compile time, so nothing here needs setting up first.
 */
#include "cli/Messages.h"

#include "core/Generator.h"
#include "core/Language.h"
#include "core/Translatable.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace zorvane::cli {

namespace {

// The tool's own texts are in the catalogue's context kToolContext; those
// it shares with the window are in the window's context, so one entry gives
// both their German and French.
constexpr std::string_view kWindowContext = "UserTexts";

// The context is stored beside the text because the marker macro yields the text alone. If the two
// contexts differ, the catalogue lookup finds no entry and the user gets English in every
// language.
struct Texts {
    Message message;
    std::string_view context; // the same as the marker's, where lupdate files the text
    std::string_view english;
};

// The order of rows is free, since they are found by search. The English text is also the
// catalogue's key, so rewording it here without the translation files makes that message fall back
// to English. Numbers refer to the arguments' order, not their place in the sentence: in "%2 takes
// a number from %3 to %4, not '%1'" the first argument is the rejected value. A text with %n needs
// the N marker and a count from the caller.
constexpr auto kToolTexts = std::to_array<Texts>({
    {Message::UnknownOption, kToolContext, QT_TRANSLATE_NOOP("zorvane-cli", "unknown option '%1'")},
    {Message::MissingValue, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "option '%1' needs a value")},
    {Message::UnexpectedValue, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "option '%1' takes no value")},
    {Message::UnexpectedArgument, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "unexpected argument '%1'")},
    {Message::NoCommand, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "no command given: generate, passphrase or strength")},
    {Message::UnknownCommand, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "unknown command '%1': generate, passphrase or strength")},
    {Message::NotANumber, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "'%1' is not a valid number for %2")},
    {Message::NumberTooLarge, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "'%1' is too large for %2")},
    {Message::UnknownValue, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "unknown value '%1' for %2; choose one of: %3")},
    {Message::NotForStrength, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "option '%1' does not apply to strength")},
    {Message::NumberOutOfRange, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "%2 takes a number from %3 to %4, not '%1'")},
    {Message::TooManyCharacters, kToolContext,
     QT_TRANSLATE_N_NOOP("zorvane-cli", "%2 takes at most %n characters, not '%1'")},
    {Message::NotText, kToolContext,
     QT_TRANSLATE_NOOP(
         "zorvane-cli",
         "the value of %1 is not text: it holds a control character or bytes that are not UTF-8")},
    {Message::SpecialNotAllowed, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "'%1' is not allowed in %2: printable ASCII characters other "
                                      "than letters, digits and blanks, each once")},
    {Message::OutputEndsInSlash, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli",
                       "the output file '%1' ends in a slash: name a file, not a folder")},
    {Message::UsageHint, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "(try 'zorvane-cli --help')")},
    {Message::CannotOpenFile, kWindowContext,
     QT_TRANSLATE_NOOP("UserTexts", "Cannot open file \"%1\". %2")},
    {Message::CannotCreateFile, kWindowContext,
     QT_TRANSLATE_NOOP("UserTexts", "Cannot create file \"%1\". %2")},
    {Message::NoDictionary, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "there is no dictionary at \"%1\"")},
    {Message::EmptyDictionary, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "the dictionary \"%1\" holds no words")},
    {Message::NoHomeFolder, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "there is no home folder for this user, so there is no "
                                      "dictionary; name one with --dictionary")},
    {Message::OnlyHiddenWords, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli",
                       "every word of the dictionary \"%1\" holds characters that cannot be seen")},
    {Message::CannotReadInput, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "cannot read standard input: %1")},
    {Message::InputTooLarge, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli",
                       "standard input holds more than %1 MiB, the most a dictionary may hold")},
    {Message::InputHoldsNoWords, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "standard input holds no words")},
    {Message::InputOnlyHiddenWords, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli",
                       "every word on standard input holds characters that cannot be seen")},
    {Message::CannotWriteOutput, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "cannot write to standard output: %1")},
    {Message::CannotWriteStream, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "cannot write to \"%1\": %2")},
    {Message::PasswordTooLong, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "a password this long would take more than %1 GB of memory")},
    {Message::OutOfMemory, kWindowContext, QT_TRANSLATE_NOOP("UserTexts", "Out of memory")},
    {Message::StrengthBits, kWindowContext,
     QT_TRANSLATE_N_NOOP("UserTexts", "Strength: %n bits (%1)")},
    {Message::Poor, kWindowContext, QT_TRANSLATE_NOOP("UserTexts", "Poor")},
    {Message::Weak, kWindowContext, QT_TRANSLATE_NOOP("UserTexts", "Weak")},
    {Message::Good, kWindowContext, QT_TRANSLATE_NOOP("UserTexts", "Good")},
    {Message::Excellent, kWindowContext, QT_TRANSLATE_NOOP("UserTexts", "Excellent")},
    {Message::WordOptionWithoutWord, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "option '%1' needs words: add -w prefix or -w suffix, or "
                                      "use 'zorvane-cli passphrase'")},
    {Message::EmptyPasswords, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli",
                       "a length of 0 makes empty passwords: give -l 1 or more, or words with -w")},
    {Message::NotForPassphrase, kToolContext,
     QT_TRANSLATE_NOOP("zorvane-cli", "option '%1' does not apply to passphrase")},
});

// The catalogue's context and English source of a message.
std::pair<std::string_view, std::string_view> Source(Message message) {
    // The result is used without a test for the end, which EveryMessageOnce() below makes
    // possible: a message without a row does not compile.
    const auto* texts = std::find_if(kToolTexts.begin(), kToolTexts.end(),
                                     [&](const Texts& row) { return row.message == message; });
    return {texts->context, texts->english};
}

// Counts the rows of each message, so a missing one leaves 0 and a doubled one gives 2; either
// fails the assertion. A message numbered kMessageCount or higher would index past the array,
// which a constant expression does not permit, so that stops the build as well.
constexpr bool EveryMessageOnce() {
    std::array<int, kMessageCount> rows{};
    for (const Texts& texts : kToolTexts) {
        ++rows[static_cast<std::size_t>(texts.message)];
    }
    return std::all_of(rows.begin(), rows.end(), [](int count) { return count == 1; });
}
static_assert(EveryMessageOnce(), "every message has its words in exactly one place");

} // namespace

Language ChosenLanguage(EnvironmentReader readEnvironment) {
    const std::string language =
        zorvane::ChosenLanguage(readEnvironment, [](std::string_view candidate) {
            return candidate == "de" || candidate == "fr";
        });
    if (language == "de") {
        return Language::German;
    }
    return language == "fr" ? Language::French : Language::English;
}

// The count matters only for entries with plural forms. Placeholders are still in the returned
// text, %n included; filling them is left to FillIn.
std::string_view MessageText(Message message, Language language, long long count) {
    const auto [context, english] = Source(message);
    return Translated(context, english, language, count);
}

// Returns the translated pattern as it is, without a pass through FillIn, so it suits refusals
// that carry no arguments.
std::string_view RunRefusalText(RunRefusal refusal, Language language) {
    return Translated(kRunRefusalContext, RunRefusalPattern(refusal), language);
}

std::string FileRefusalText(FileRefusal refusal, Language language, const std::string& argument) {
    const std::string_view pattern = Translated(kRefusalContext, RefusalPattern(refusal), language);
    // The span makes a one-element list of the argument without copying it, so only %1 can be
    // filled; a higher number would stay in the text as written.
    return FillIn(pattern, std::span(&argument, 1));
}

// Walks the pattern once and never looks again at what it has inserted, so an argument such as a
// file named "%2" comes out unchanged. "'%1' is too large for %2" with "999" and "-l" gives "'999'
// is too large for -l". A placeholder without a matching argument, or %n without a count, is
// copied literally.
std::string FillIn(std::string_view pattern, std::span<const std::string> arguments,
                   std::optional<long long> count) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        // At the last character there is no next one; '\0' matches no placeholder, so a closing
        // percent sign is copied like other text.
        const char next = rest.size() > 1 ? rest[1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // One digit is read, so %1 to %9 are the limit and "%10" means the first argument followed
        // by a 0. The range tests come before number is used, as a character below '0' would wrap
        // it to a huge value.
        if (rest[0] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            text.append(arguments[number - 1]);
            ++at;
        } else if (count && (rest.starts_with("%n") || rest.starts_with("%Ln"))) {
            text.append(std::to_string(*count));
            // The loop's own step passes the percent sign; this adds the rest, one character for
            // %n and two for %Ln. Both are written with the same plain digits.
            at += next == 'L' ? 2 : 1;
        } else {
            text.push_back(rest[0]);
        }
    }
    return text;
}

std::string MessageWith(Message message, Language language, std::span<const std::string> arguments,
                        std::optional<long long> count) {
    // The count serves twice: it picks the plural form and supplies the digits for %n. With a
    // count of 0, French takes its singular form, English and German their plural. Without a count
    // the form for 1 is used.
    return FillIn(MessageText(message, language, count.value_or(1)), arguments, count);
}

} // namespace zorvane::cli
