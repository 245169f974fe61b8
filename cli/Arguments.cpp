#include "cli/Arguments.h"

#include "core/untGenLib.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace zorvane::cli {

namespace {

enum class Option {
    Quantity,
    Length,
    Type,
    Case,
    Word,
    Words,
    Separator,
    Dictionary,
    NoLookAlikes,
    Exclude,
    Specials,
    Format,
    Output,
    Strength,
    Help,
    Version,
};

struct OptionName {
    Option option;
    char shortName; // '\0' when the option has only a long name
    std::string_view longName;
    bool takesValue;
};

constexpr OptionName kOptions[] = {
    {Option::Quantity, 'n', "quantity", true},
    {Option::Length, 'l', "length", true},
    {Option::Type, 't', "type", true},
    {Option::Case, 'c', "case", true},
    {Option::Word, 'w', "word", true},
    {Option::Words, '\0', "words", true},
    {Option::Separator, '\0', "separator", true},
    {Option::Dictionary, '\0', "dictionary", true},
    {Option::NoLookAlikes, '\0', "no-look-alikes", false},
    {Option::Exclude, '\0', "exclude", true},
    {Option::Specials, '\0', "specials", true},
    {Option::Format, 'f', "format", true},
    {Option::Output, 'o', "output", true},
    {Option::Strength, '\0', "strength", false},
    {Option::Help, 'h', "help", false},
    {Option::Version, '\0', "version", false},
};

// Options that only shape the printed list, which strength does not print.
constexpr Option kListOnlyOptions[] = {Option::Quantity, Option::Format, Option::Output,
                                       Option::Strength};

template <typename Value> struct Choice {
    std::string_view name;
    Value value;
};

constexpr Choice<ContentType> kTypes[] = {
    {"alphabets", ContentType::Alphabets},       {"numeric", ContentType::Numeric},
    {"alphanumeric", ContentType::AlphaNumeric}, {"special", ContentType::SpecialCharacters},
    {"alphaspecial", ContentType::AlphaSpecial}, {"all", ContentType::All},
};
constexpr Choice<CaseMode> kCases[] = {
    {"upper", CaseMode::Upper}, {"lower", CaseMode::Lower}, {"random", CaseMode::Random}};
constexpr Choice<WordPlacement> kPlacements[] = {{"prefix", WordPlacement::Prefix},
                                                 {"suffix", WordPlacement::Suffix}};
constexpr Choice<OutputFormat> kFormats[] = {{"plain", OutputFormat::Plain},
                                             {"list", OutputFormat::List},
                                             {"csv", OutputFormat::Csv},
                                             {"json", OutputFormat::Json}};

// As on the window's Options page.
constexpr std::int32_t kMostWords = 10;
constexpr std::size_t kMostSeparatorCharacters = 3;

Message EmptyClassMessage(CharClass charClass) {
    switch (charClass) {
    case CharClass::Letters:
        break;
    case CharClass::Digits:
        return Message::NoDigitsLeft;
    case CharClass::Specials:
        return Message::NoSpecialsLeft;
    }
    return Message::NoLettersLeft;
}

[[noreturn]] void Fail(Message message, std::vector<std::string> arguments = {}) {
    throw UsageError{message, std::move(arguments)};
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One of the choices, its name compared without regard to case.
template <typename Value, std::size_t Count>
Value Chosen(const Choice<Value> (&choices)[Count], std::string_view given,
             std::string_view shownOption) {
    std::string names;
    for (const auto& choice : choices) {
        if (EqualIgnoringAsciiCase(choice.name, given)) {
            return choice.value;
        }
        names.append(names.empty() ? "" : ", ").append(choice.name);
    }
    Fail(Message::UnknownValue, {std::string(given), std::string(shownOption), names});
}

// Decimal digits alone: no sign, no blanks, nothing after them.
template <typename Number>
Number ParseCount(std::string_view given, std::string_view shownOption, Number most,
                  Message tooLarge = Message::NumberTooLarge) {
    Number value{};
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), value);
    const bool digitsOnly = !given.empty() && std::all_of(given.begin(), given.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digitsOnly) {
        Fail(Message::NotANumber, {std::string(given), std::string(shownOption)});
    }
    if (error == std::errc::result_out_of_range || value > most) {
        Fail(tooLarge, {std::string(given), std::string(shownOption), "1", std::to_string(most)});
    }
    (void)end;
    return value;
}

// Text that may reach a line of output: UTF-8 without control characters.
void CheckText(std::string_view given, std::string_view shownOption) {
    const bool control = std::any_of(given.begin(), given.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (control || !IsValidUtf8(given)) {
        Fail(Message::NotText, {std::string(shownOption)});
    }
}

// The whole character of valid UTF-8 text that starts at byte at.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(at, bytes);
}

// The special set as the Options page takes it: each allowed character once.
std::string CheckedSpecials(std::string_view given, std::string_view shownOption) {
    CheckText(given, shownOption);
    for (std::size_t at = 0; at < given.size(); ++at) {
        const char c = given[at];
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
        Fail(Message::TooManyCharacters, {std::string(given), std::string(shownOption),
                                          std::to_string(kMostSeparatorCharacters)});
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

const OptionName* FindLong(std::string_view name) {
    for (const auto& option : kOptions) {
        if (option.longName == name) {
            return &option;
        }
    }
    return nullptr;
}

const OptionName* FindShort(char name) {
    for (const auto& option : kOptions) {
        if (option.shortName != '\0' && option.shortName == name) {
            return &option;
        }
    }
    return nullptr;
}

// Reads the arguments one at a time.
class Parser {
public:
    explicit Parser(std::span<const char* const> arguments) : arguments_(arguments) {}

    Request Parse() {
        bool optionsEnded = false;
        std::optional<Command> command;
        std::vector<std::string> listOnlyGiven;
        while (next_ < arguments_.size()) {
            const std::string_view argument = arguments_[next_++];
            if (!optionsEnded && argument == "--") {
                optionsEnded = true;
                continue;
            }
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                if (command) {
                    Fail(Message::UnexpectedArgument, {std::string(argument)});
                }
                command = CommandNamed(argument);
                continue;
            }
            const auto [option, value, shown] = ReadOption(argument);
            if (option->option == Option::Help || option->option == Option::Version) {
                request_.command =
                    option->option == Option::Help ? Command::Help : Command::Version;
                return request_;
            }
            if (std::find(std::begin(kListOnlyOptions), std::end(kListOnlyOptions),
                          option->option) != std::end(kListOnlyOptions)) {
                listOnlyGiven.push_back(shown);
            }
            Apply(option->option, value, shown);
        }
        if (!command) {
            Fail(Message::NoCommand);
        }
        if (*command == Command::Strength && !listOnlyGiven.empty()) {
            Fail(Message::NotForStrength, {listOnlyGiven.front()});
        }
        if (const std::optional<CharClass> empty = EmptyNeededClass(request_.options)) {
            Fail(EmptyClassMessage(*empty));
        }
        request_.command = *command;
        return request_;
    }

private:
    struct GivenOption {
        const OptionName* option;
        std::string value;
        std::string shown; // the option as written, without its value
    };

    static Command CommandNamed(std::string_view name) {
        if (name == "generate") {
            return Command::Generate;
        }
        if (name == "strength") {
            return Command::Strength;
        }
        Fail(Message::UnknownCommand, {std::string(name)});
    }

    GivenOption ReadOption(std::string_view argument) {
        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            const std::string shown = "--" + std::string(name);
            const OptionName* option = FindLong(name);
            if (option == nullptr) {
                Fail(Message::UnknownOption, {shown});
            }
            if (equals != std::string_view::npos) {
                if (!option->takesValue) {
                    Fail(Message::UnexpectedValue, {shown});
                }
                return {option, std::string(body.substr(equals + 1)), shown};
            }
            return {option, option->takesValue ? NextValue(shown) : std::string(), shown};
        }
        const std::string shown(argument.substr(0, 2));
        const OptionName* option = FindShort(argument[1]);
        if (option == nullptr) {
            Fail(Message::UnknownOption, {shown});
        }
        if (!option->takesValue) {
            if (argument.size() > 2) {
                Fail(Message::UnknownOption, {std::string(argument)});
            }
            return {option, {}, shown};
        }
        // -n5 as well as -n 5
        if (argument.size() > 2) {
            return {option, std::string(argument.substr(2)), shown};
        }
        return {option, NextValue(shown), shown};
    }

    // The next argument, whatever it looks like, as getopt takes it.
    std::string NextValue(const std::string& shown) {
        if (next_ >= arguments_.size()) {
            Fail(Message::MissingValue, {shown});
        }
        return arguments_[next_++];
    }

    void Apply(Option option, const std::string& value, const std::string& shown) {
        PasswordOptions& options = request_.options;
        switch (option) {
        case Option::Quantity:
            request_.quantity =
                ParseCount<std::uint64_t>(value, shown, std::numeric_limits<std::uint64_t>::max());
            break;
        case Option::Length:
            options.length =
                ParseCount<std::int32_t>(value, shown, std::numeric_limits<std::int32_t>::max());
            break;
        case Option::Type:
            options.contentType = Chosen(kTypes, value, shown);
            break;
        case Option::Case:
            options.caseMode = Chosen(kCases, value, shown);
            break;
        case Option::Word:
            options.useDictionary = true;
            options.placement = Chosen(kPlacements, value, shown);
            break;
        case Option::Words:
            options.wordCount =
                ParseCount<std::int32_t>(value, shown, kMostWords, Message::NumberOutOfRange);
            if (options.wordCount < 1) {
                Fail(Message::NumberOutOfRange, {value, shown, "1", std::to_string(kMostWords)});
            }
            break;
        case Option::Separator:
            options.separator = CheckedSeparator(value, shown);
            break;
        case Option::Dictionary:
            request_.dictionaryPath = value;
            break;
        case Option::NoLookAlikes:
            options.noLookAlikes = true;
            break;
        case Option::Exclude:
            options.exclude = value;
            break;
        case Option::Specials:
            options.specials = CheckedSpecials(value, shown);
            break;
        case Option::Format:
            request_.format = Chosen(kFormats, value, shown);
            break;
        case Option::Output:
            request_.outputPath = CheckedOutputPath(value);
            break;
        case Option::Strength:
            request_.printStrength = true;
            break;
        case Option::Help:
        case Option::Version:
            break;
        }
    }

    std::span<const char* const> arguments_;
    std::size_t next_ = 0;
    Request request_;
};

} // namespace

Request ParseArguments(std::span<const char* const> arguments) {
    return Parser(arguments).Parse();
}

} // namespace zorvane::cli
