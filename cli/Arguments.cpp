/*
 * Turns the command-line arguments into one Request, or throws a UsageError that carries a message
 * and the texts to put in it. The parser walks the arguments once: each option is looked up in the
 * option table, its value is checked and stored at once, and the command may stand before, between
 * or after the options. Rules that join an option with the command therefore wait until the walk
 * is over. Help and version are the exception, since they end the walk as soon as they are met.
 */
#include "cli/Arguments.h"

#include "core/OptionLimits.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace zorvane::cli {

namespace {

// Being noreturn lets Chosen and CommandNamed end in a call to it without returning a value.
[[noreturn]] void Fail(Message message, std::vector<std::string> arguments = {},
                       std::optional<long long> count = std::nullopt) {
    throw UsageError{message, std::move(arguments), count};
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal also compares the lengths, so the mere beginning of a name
    // does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One of the option's choices, its name compared without regard to case.
template <typename Value>
Value Chosen(const OptionEntry& option, std::string_view given, std::string_view shownOption) {
    std::string names;
    for (const NamedChoice& choice : option.choices) {
        if (EqualIgnoringAsciiCase(choice.name, given)) {
            return static_cast<Value>(choice.value);
        }
        // The list is complete only when no choice matched, which is the one case where the
        // message below needs it.
        names.append(names.empty() ? "" : ", ").append(choice.name);
    }
    Fail(Message::UnknownValue, {std::string(given), std::string(shownOption), names});
}

// Decimal digits alone: no sign, no blanks, nothing after them. A number
// beyond least to most is refused with outside, which may name the range.
template <typename Number>
Number ParseCount(std::string_view given, std::string_view shownOption, Number least, Number most,
                  Message outside = Message::NumberTooLarge) {
    Number value{};
    // from_chars stops at the first character it cannot use, so "12x" yields 12 without an error,
    // and a signed Number would take "-5". The digits test below refuses both.
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), value);
    const bool digitsOnly = !given.empty() && std::all_of(given.begin(), given.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // Tested before the range, so a long number with a letter in it is reported as not a number
    // and not as too large.
    if (!digitsOnly) {
        Fail(Message::NotANumber, {std::string(given), std::string(shownOption)});
    }
    // On overflow from_chars leaves value at 0, which can lie within the range: a length of
    // 3000000000 does not fit 32 bits and would pass as 0 if the error were not tested as well.
    if (error == std::errc::result_out_of_range || value < least || value > most) {
        Fail(outside, {std::string(given), std::string(shownOption), std::to_string(least),
                       std::to_string(most)});
    }
    (void)end;
    return value;
}

// Text that may reach a line of output: UTF-8 without control characters.
void CheckText(std::string_view given, std::string_view shownOption) {
    const bool control = std::any_of(given.begin(), given.end(), [](char c) {
        // The cast matters where char is signed: the bytes of a multi-byte character would be
        // negative there and count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (control || !IsValidUtf8(given)) {
        Fail(Message::NotText, {std::string(shownOption)});
    }
}

// The whole character of valid UTF-8 text that starts at byte at.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. A
    // continuation byte would be taken for a lead of two, so at must be the start of a character.
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(at, bytes);
}

// The special set as the Options page takes it: each allowed character once.
std::string CheckedSpecials(std::string_view given, std::string_view shownOption) {
    // Comes first because CharacterAt below relies on valid UTF-8.
    CheckText(given, shownOption);
    for (std::size_t at = 0; at < given.size(); ++at) {
        const char c = given[at];
        // find gives the first place of the character, so a repeat is seen at its second place: in
        // "!#!" the last byte is at 2 but find returns 0.
        if (!IsAllowedSpecial(c) || given.find(c) != at) {
            Fail(Message::SpecialNotAllowed,
                 {std::string(CharacterAt(given, at)), std::string(shownOption)});
        }
    }
    return std::string(given);
}

std::string CheckedSeparator(std::string_view given, std::string_view shownOption) {
    CheckText(given, shownOption);
    if (CharacterCount(given) > kMostSeparatorCharacters) {
        Fail(Message::TooManyCharacters, {std::string(given), std::string(shownOption)},
             static_cast<long long>(kMostSeparatorCharacters));
    }
    return std::string(given);
}

// A name that ends in a slash can only be a folder: writing it would either
// fail late or, where a link or a rename is lenient, make a file the user
// never named.
std::string CheckedOutputPath(const std::string& given) {
    if (given.ends_with('/')) {
        Fail(Message::OutputEndsInSlash, {given});
    }
    return given;
}

// A passphrase: the words alone, six from the built-in list unless the
// options say otherwise.
void MakePassphrase(Request& request, bool wordsGiven) {
    // Parse calls this after the last argument, so a dictionary or word count given after the
    // command still counts.
    PasswordOptions& options = request.options;
    options.useDictionary = true;
    options.wordsOnly = true;
    options.wordSource = request.dictionaryPath ? WordSource::Dictionary : WordSource::BuiltIn;
    // The count itself cannot show whether the user chose it, so Parse passes that on separately.
    if (!wordsGiven) {
        options.wordCount = kPassphraseWords;
    }
}

// Reads the arguments one at a time.
class Parser {
public:
    explicit Parser(std::span<const char* const> arguments) : arguments_(arguments) {}

    Request Parse() {
        bool optionsEnded = false;
        std::optional<Command> command;
        // These three lists hold the options as the user wrote them, so that a later refusal can
        // name the first one that does not fit.
        std::vector<std::string> listOnlyGiven;
        std::vector<std::string> wordOnlyGiven;
        std::vector<std::string> notForPassphraseGiven;
        bool wordsGiven = false;
        while (next_ < arguments_.size()) {
            // The index moves on before the option is read, so NextValue finds the argument after
            // it.
            const std::string_view argument = arguments_[next_++];
            if (!optionsEnded && argument == "--") {
                optionsEnded = true;
                continue;
            }
            // An empty argument and a lone "-" count as commands here, and are refused as unknown
            // ones. The size test also guarantees ReadOption a second character.
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                if (command) {
                    Fail(Message::UnexpectedArgument, {std::string(argument)});
                }
                command = CommandNamed(argument);
                continue;
            }
            const auto [option, value, shown] = ReadOption(argument);
            // Nothing after this option is read and no command is needed: "--help --bogus" gives
            // the help, while "--bogus --help" fails at the first argument.
            if (option->appliesTo == AppliesTo::InsteadOfCommand) {
                request_.command =
                    option->option == Option::Help ? Command::Help : Command::Version;
                return request_;
            }
            if (option->appliesTo == AppliesTo::GenerateOnly) {
                listOnlyGiven.push_back(shown);
            }
            if (option->refused == RefusedWhere::WithoutWords) {
                wordOnlyGiven.push_back(shown);
            }
            if (option->refused == RefusedWhere::InPassphrase) {
                notForPassphraseGiven.push_back(shown);
            }
            wordsGiven = wordsGiven || option->option == Option::Words;
            Apply(*option, value, shown);
        }
        if (!command) {
            Fail(Message::NoCommand);
        }
        if (*command == Command::Strength && !listOnlyGiven.empty()) {
            Fail(Message::NotForStrength, {listOnlyGiven.front()});
        }
        if (*command == Command::Passphrase) {
            if (!notForPassphraseGiven.empty()) {
                Fail(Message::NotForPassphrase, {notForPassphraseGiven.front()});
            }
            // Must run before CheckSomethingIsMade: it turns the words on, without which an option
            // such as a separator could be refused as having no word.
            MakePassphrase(request_, wordsGiven);
        }
        CheckSomethingIsMade(*command, wordOnlyGiven);
        // Comes last, when the options have their final values.
        if (const std::optional<RunRefusal> refusal = RunRefusalFor(request_.options)) {
            throw UsageError{*refusal, {}, std::nullopt};
        }
        request_.command = *command;
        return request_;
    }

private:
    struct GivenOption {
        const OptionEntry* option;
        std::string value;
        std::string shown; // the option as written, without its value
    };

    // Word options without words, and empty passwords, would print what
    // the user did not ask for with status 0.
    void CheckSomethingIsMade(Command command,
                              const std::vector<std::string>& wordOnlyGiven) const {
        const PasswordOptions& options = request_.options;
        if (!options.useDictionary && !wordOnlyGiven.empty()) {
            Fail(Message::WordOptionWithoutWord, {wordOnlyGiven.front()});
        }
        // A length of 0 is accepted when a word is used, since the password then still has
        // content.
        if (command == Command::Generate && !options.useDictionary && options.length == 0) {
            Fail(Message::EmptyPasswords);
        }
    }

    // Unlike the choices of an option, a command must match exactly, case included.
    static Command CommandNamed(std::string_view name) {
        if (name == "generate") {
            return Command::Generate;
        }
        if (name == "strength") {
            return Command::Strength;
        }
        if (name == "passphrase") {
            return Command::Passphrase;
        }
        Fail(Message::UnknownCommand, {std::string(name)});
    }

    GivenOption ReadOption(std::string_view argument) {
        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            // Only the first equals sign splits, so "--separator==" gives the value "=". Without
            // one, find returns npos and substr takes the whole body as the name.
            const std::size_t equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            const std::string shown = "--" + std::string(name);
            const OptionEntry* option = FindLongOption(name);
            if (option == nullptr) {
                Fail(Message::UnknownOption, {shown});
            }
            // "--exclude=" gives an empty value, while "--exclude" alone takes the next argument.
            if (equals != std::string_view::npos) {
                if (!option->TakesValue()) {
                    Fail(Message::UnexpectedValue, {shown});
                }
                return {option, std::string(body.substr(equals + 1)), shown};
            }
            return {option, option->TakesValue() ? NextValue(shown) : std::string(), shown};
        }
        const std::string shown(argument.substr(0, 2));
        const OptionEntry* option = FindShortOption(argument[1]);
        if (option == nullptr) {
            Fail(Message::UnknownOption, {shown});
        }
        if (!option->TakesValue()) {
            // Short flags cannot be joined: more text after one is refused, and the message shows
            // the whole argument.
            if (argument.size() > 2) {
                Fail(Message::UnknownOption, {std::string(argument)});
            }
            return {option, {}, shown};
        }
        // -n5 as well as -n 5
        if (argument.size() > 2) {
            // An equals sign is not dropped here: "-n=5" gives the value "=5".
            return {option, std::string(argument.substr(2)), shown};
        }
        return {option, NextValue(shown), shown};
    }

    // The next argument, whatever it looks like, as getopt takes it.
    std::string NextValue(const std::string& shown) {
        if (next_ >= arguments_.size()) {
            Fail(Message::MissingValue, {shown});
        }
        // Moving the index keeps Parse from reading the value again as an option or command, even
        // when it is "--" or "--help".
        return arguments_[next_++];
    }

    // Each value overwrites the one before, so when an option is repeated the last one wins.
    void Apply(const OptionEntry& entry, const std::string& value, const std::string& shown) {
        PasswordOptions& options = request_.options;
        // A plain flag's table entry points to the bool it turns on, so it needs no case below.
        if (entry.sets != nullptr) {
            options.*entry.sets = true;
            return;
        }
        switch (entry.option) {
        case Option::Quantity:
            // The limits are those of the type, so only a number too big for 64 bits is refused.
            request_.quantity = ParseCount<std::uint64_t>(
                value, shown, 0, std::numeric_limits<std::uint64_t>::max());
            break;
        case Option::Length:
            options.length =
                ParseCount<std::int32_t>(value, shown, 0, std::numeric_limits<std::int32_t>::max());
            break;
        case Option::Type:
            options.contentType = Chosen<ContentType>(entry, value, shown);
            break;
        case Option::Case:
            options.caseMode = Chosen<CaseMode>(entry, value, shown);
            break;
        case Option::Word:
            // Choosing a place for the word also turns words on, which is what
            // CheckSomethingIsMade looks for.
            options.useDictionary = true;
            options.placement = Chosen<WordPlacement>(entry, value, shown);
            break;
        case Option::Words:
            options.wordCount = ParseCount<std::int32_t>(value, shown, kLeastWords, kMostWords,
                                                         Message::NumberOutOfRange);
            break;
        case Option::Separator:
            options.separator = CheckedSeparator(value, shown);
            break;
        case Option::Dictionary:
            // The path is stored unchecked; its mere presence makes MakePassphrase choose the
            // dictionary over the built-in list.
            request_.dictionaryPath = value;
            break;
        case Option::Exclude:
            options.exclude = value;
            break;
        case Option::Specials:
            options.specials = CheckedSpecials(value, shown);
            break;
        case Option::Format:
            request_.format = Chosen<OutputFormat>(entry, value, shown);
            break;
        case Option::Output:
            request_.outputPath = CheckedOutputPath(value);
            break;
        case Option::Strength:
            request_.printStrength = true;
            break;
        default:
            // The flags that set a field of the options have landed above;
            // --help and --version answer before anything is applied.
            // ArgumentsTest walks the table, so an option with a value and
            // no case here fails there.
            break;
        }
    }

    std::span<const char* const> arguments_;
    std::size_t next_ = 0;
    // Filled while the arguments are read, so it is complete only when Parse returns; a thrown
    // UsageError discards it.
    Request request_;
};

} // namespace

Request ParseArguments(std::span<const char* const> arguments) {
    // The parser keeps its position and its request between steps, so every call needs a new one.
    return Parser(arguments).Parse();
}

} // namespace zorvane::cli
