#pragma once
// zorvane-cli's options, each written once: the parser reads its names and
// values from here, --help prints it, and zorvane-cli-docs makes the manual
// page's OPTIONS and the bash completion's lists from it at build time.
// Constant data only, so that it costs nothing at start-up.

#include "core/Generator.h"
#include "core/OptionLimits.h"
#include "core/Translatable.h"

#include <span>
#include <string_view>

namespace zorvane::cli {

enum class OutputFormat { Plain, List, Csv, Json };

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
    Capitalise,
    Digit,
    Mixed,
};

// Which commands an option goes with.
enum class AppliesTo {
    BothCommands,     // shapes a password
    GenerateOnly,     // shapes the printed list, which strength does not print
    InsteadOfCommand, // answers at once (--help, --version)
};

// Where the parser refuses an option rather than ignore it: an option that
// shapes only the words changes nothing without words (-w, or passphrase);
// one that shapes the generated characters, or -w's placing of a word, has
// nothing to shape in a passphrase, which is its words alone.
enum class RefusedWhere { Never, WithoutWords, InPassphrase };

// A fixed value an option takes: its name and the number of the enumerator it stands for.
struct NamedChoice {
    std::string_view name;
    int value;
};

template <typename Value> constexpr NamedChoice Named(std::string_view name, Value value) {
    return {name, static_cast<int>(value)};
}

inline constexpr NamedChoice kTypeChoices[] = {
    Named("alphabets", ContentType::Alphabets),
    Named("numeric", ContentType::Numeric),
    Named("alphanumeric", ContentType::AlphaNumeric),
    Named("special", ContentType::SpecialCharacters),
    Named("alphaspecial", ContentType::AlphaSpecial),
    Named("all", ContentType::All),
};
inline constexpr NamedChoice kCaseChoices[] = {Named("upper", CaseMode::Upper),
                                               Named("lower", CaseMode::Lower),
                                               Named("random", CaseMode::Random)};
inline constexpr NamedChoice kPlacementChoices[] = {Named("prefix", WordPlacement::Prefix),
                                                    Named("suffix", WordPlacement::Suffix)};
inline constexpr NamedChoice kFormatChoices[] = {
    Named("plain", OutputFormat::Plain), Named("list", OutputFormat::List),
    Named("csv", OutputFormat::Csv), Named("json", OutputFormat::Json)};

// The value name FILE marks a value that names a file (or - for a standard
// stream): the completion offers file names there.
inline constexpr std::string_view kFileValue = "FILE";

struct OptionEntry {
    Option option;
    char shortName; // '\0' when the option has only a long name
    std::string_view longName;
    std::string_view valueName;           // empty when the option takes no value
    std::span<const NamedChoice> choices; // empty when any value of its kind goes
    AppliesTo appliesTo;
    // --help's description beside the names, its lines joined by '\n'; the
    // catalogue gives it in the user's language.
    std::string_view help;
    // The manual page's paragraph under the option's names, in troff.
    std::string_view manual;
    RefusedWhere refused = RefusedWhere::Never;
    // A switch that only turns one of PasswordOptions' flags on names the
    // flag here, and the parser sets it with nothing more; an option that
    // takes a value, or lands outside PasswordOptions, has its case in Apply
    // (cli/Arguments.cpp).
    bool PasswordOptions::*sets = nullptr;

    constexpr bool TakesValue() const { return !valueName.empty(); }
};

// The limits in the texts below are those of core/OptionLimits.h; the
// static_asserts after the table hold the two together.
inline constexpr OptionEntry kOptionTable[] = {
    {Option::Quantity,
     'n',
     "quantity",
     "N",
     {},
     AppliesTo::GenerateOnly,
     QT_TRANSLATE_NOOP("zorvane-cli", "how many passwords to print (default 1)"),
     R"(How many passwords to print, from 0 (default 1).)"},
    {Option::Length,
     'l',
     "length",
     "N",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "characters in each password, words included\n"
                                      "(default 10)"),
     R"(The number of characters of each password, dictionary words included
(default 10).
A word longer than that makes the password on its own.)",
     RefusedWhere::InPassphrase},
    {Option::Type, 't', "type", "T", kTypeChoices, AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "alphabets, numeric, alphanumeric, special,\n"
                                      "alphaspecial or all (default alphabets)"),
     R"(Which characters the generated part holds:
.B alphabets
(letters, the default),
.B numeric
(digits),
.B alphanumeric
(digit, letter, digit, letter ...),
.B special
(the special characters !@#$&*%),
.B alphaspecial
(special, letter, special, letter ...) or
.B all
(digit, special, letter, digit, special, letter ...).)",
     RefusedWhere::InPassphrase},
    {Option::Case, 'c', "case", "C", kCaseChoices, AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "upper, lower or random (default random)"),
     R"(How letters are cased:
.BR upper ,
.B lower
or
.B random
(the default: lower, upper, lower ... from the first letter on).)",
     RefusedWhere::InPassphrase},
    {Option::Mixed,
     '\0',
     "mixed",
     "",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "draw every generated character from all the type's\n"
                                      "classes together, each class at least once, each\n"
                                      "letter's case on its own with --case random"),
     R"(Draws every generated character from all the classes of the type together
(letters, digits and specials as
.B \-\-type
names them), so that any character may stand anywhere, and keeps only
passwords that hold at least one character of each class: every such
password is equally likely.
With
.B \-\-case random
each letter's case is drawn on its own.
Without
.BR \-\-mixed ,
the classes take turns in a fixed order and the letters alternate their case.
Mixed, 16 characters of
.B \-\-type all
are worth 97 bits against 57.
A length shorter than the number of the type's classes is refused (status 2).)",
     RefusedWhere::Never,
     &PasswordOptions::mixed},
    {Option::Word, 'w', "word", "P", kPlacementChoices, AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "prefix or suffix: dictionary words at the start or\n"
                                      "the end"),
     R"(Puts a word from the dictionary in every password, as the window's
"Use Dictionary" does:
.B prefix
at its start or
.B suffix
at its end.
The word keeps its own case.)",
     RefusedWhere::InPassphrase},
    {Option::Words,
     '\0',
     "words",
     "N",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "how many words each password carries, 1 to 10\n"
                                      "(default 1; 6 for passphrase)"),
     R"(With
.B \-w
or
.BR passphrase :
how many words each password carries, from 1 to 10 (default 1, and 6 for
.BR passphrase ).
Each word is its own draw; together with their separators they stand where the
one word would, and count in the length.)",
     RefusedWhere::WithoutWords},
    {Option::Separator,
     '\0',
     "separator",
     "S",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "what joins the words, up to 3 characters (default -)"),
     R"(What joins the words: up to 3 characters, possibly none (default
.BR \- ).)",
     RefusedWhere::WithoutWords},
    {Option::Dictionary,
     '\0',
     "dictionary",
     kFileValue,
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "take the words from FILE instead of the dictionary\n"
                                      "(or of the built-in list for passphrase);\n"
                                      "- reads them from standard input"),
     R"(Takes the words from
.I FILE
instead of the dictionary described under FILES (with
.BR passphrase ,
instead of the built-in list).
.B \-
reads them from standard input instead, to its end and before anything is
written, by the same rules as a dictionary file: one word per line, the same
encodings and the same size limit.)",
     RefusedWhere::WithoutWords},
    {Option::Capitalise,
     '\0',
     "capitalise",
     "",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "each word's first letter in upper case"),
     R"(Writes the first letter of each word in upper case.
The words are the same draws, so the strength stays as it is.)",
     RefusedWhere::WithoutWords,
     &PasswordOptions::capitalise},
    {Option::Digit,
     '\0',
     "digit",
     "",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "one random digit after one randomly chosen word"),
     R"(Puts one random digit right after one randomly chosen word: with
.I N
words that is 10 \(mu
.I N
equally likely choices more, log2(10N) bits (5.9 bits with six words).
Digits that
.B \-\-no\-look\-alikes
or
.B \-\-exclude
leave out are not drawn.)",
     RefusedWhere::WithoutWords,
     &PasswordOptions::wordDigit},
    {Option::NoLookAlikes,
     '\0',
     "no-look-alikes",
     "",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "leave out 0, 1, i, l and o in both cases"),
     R"(Leaves out the characters that are easily mistaken for each other: the digits
0 and 1 and the letters i, l and o in both cases.)",
     RefusedWhere::Never,
     &PasswordOptions::noLookAlikes},
    {Option::Exclude,
     '\0',
     "exclude",
     "CHARS",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "leave out these characters (a letter in both cases)"),
     R"(Leaves out every character of
.I CHARS
from the generated characters; a letter is left out in both cases.
Dictionary words are never changed.)"},
    {Option::Specials,
     '\0',
     "specials",
     "CHARS",
     {},
     AppliesTo::BothCommands,
     QT_TRANSLATE_NOOP("zorvane-cli", "the special characters to draw from (default !@#$&*%)"),
     R"(The special characters to draw from wherever the type puts one (default
.BR !@#$&*% ):
printable ASCII characters other than letters, digits and blanks, each once.)",
     RefusedWhere::InPassphrase},
    {Option::Format, 'f', "format", "F", kFormatChoices, AppliesTo::GenerateOnly,
     QT_TRANSLATE_NOOP("zorvane-cli", "plain (one per line), list (a saved list file),\n"
                                      "csv (as the window saves it) or json (default plain)"),
     R"(.B plain
(the default): one password per line, each ended by a line feed.
.B list
exactly the bytes of a list file the window saves: a title, a heading and
numbered rows in columns of 10 and 100 characters, each line ended by CR LF
and followed by an empty line.
.B csv
comma-separated values as the window saves them: the heading
"Sr No","Password" and one numbered row per password, quoted as RFC 4180 asks,
each line ended by CR LF.
.B json
an array of strings, escaped as RFC 8259 asks.)"},
    {Option::Output,
     'o',
     "output",
     kFileValue,
     {},
     AppliesTo::GenerateOnly,
     QT_TRANSLATE_NOOP("zorvane-cli", "write FILE as the window saves a list (atomically,\n"
                                      "readable by you alone) instead of standard output;\n"
                                      "- is standard output, and an existing pipe or\n"
                                      "device is written as a stream, never replaced"),
     R"(Writes
.I FILE
the way the window saves a list instead of printing to standard output: see
FILES.
.B \-
is standard output, and so are
.IR /dev/stdout ,
.I /dev/fd/1
and
.IR /proc/self/fd/1 :
the list goes to the descriptor the program was given, as it is, so that an
append redirect
.RB ( >> )
appends and a pipe takes it; the same names ending in
.I stderr
or
.I 2
are standard error.
A name that ends in a slash is refused before anything is made (status 2).)"},
    {Option::Strength,
     '\0',
     "strength",
     "",
     {},
     AppliesTo::GenerateOnly,
     QT_TRANSLATE_NOOP("zorvane-cli", "also print the strength line to standard error"),
     R"(Also prints the strength line to standard error.)"},
    {Option::Help,
     'h',
     "help",
     "",
     {},
     AppliesTo::InsteadOfCommand,
     QT_TRANSLATE_NOOP("zorvane-cli", "show this help and exit"),
     R"(Prints a summary of the options and the exit statuses, then exits.)"},
    {Option::Version,
     '\0',
     "version",
     "",
     {},
     AppliesTo::InsteadOfCommand,
     QT_TRANSLATE_NOOP("zorvane-cli", "show the version and exit"),
     R"(Prints the program's name and version, then exits.)"},
};

// The texts name these limits as numbers.
static_assert(kLeastWords == 1 && kMostWords == 10,
              "--words' help and manual text name the range 1 to 10");
static_assert(kMostSeparatorCharacters == 3,
              "--separator's help and manual text name 3 characters");

constexpr bool OptionNamesAreUnique() {
    const std::span<const OptionEntry> table(kOptionTable);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].longName == table[j].longName ||
                (table[i].shortName != '\0' && table[i].shortName == table[j].shortName)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(OptionNamesAreUnique(), "each option name stands for one option");

constexpr bool FlagsAreSetOnce() {
    const std::span<const OptionEntry> table(kOptionTable);
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].sets != nullptr && table[i].sets == table[j].sets) {
                return false;
            }
        }
    }
    return true;
}
static_assert(FlagsAreSetOnce(), "each flag of the options has one switch");

constexpr const OptionEntry* FindLongOption(std::string_view name) {
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.longName == name) {
            return &entry;
        }
    }
    return nullptr;
}

constexpr const OptionEntry* FindShortOption(char name) {
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.shortName != '\0' && entry.shortName == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace zorvane::cli
