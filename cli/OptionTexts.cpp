/*
 * Builds the text of --help and the option wordings it needs from kOptionTable, so a new table
 * entry shows up without a change here. HelpText first measures the names column over the whole
 * table, then joins the head, one block per option, the wrapped sentence on what strength refuses,
 * and the tail. Prose goes through Text in the chosen language, while option and value names are
 * taken from the table as they stand. No state is kept between calls.
 */
#include "cli/OptionTexts.h"

#include "cli/Catalogue.h"
#include "cli/Messages.h"
#include "core/Translatable.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <string_view>

namespace zorvane::cli {

namespace {

constexpr std::string_view kHelpHead = QT_TRANSLATE_NOOP(
    "zorvane-cli",
    "Usage: zorvane-cli generate [OPTION]...   print passwords\n"
    "  or:  zorvane-cli passphrase [OPTION]... print passphrases: six words from the\n"
    "                                          built-in list joined by -\n"
    "  or:  zorvane-cli strength [OPTION]...   print the strength of these options\n"
    "  or:  zorvane-cli --help | --version\n"
    "Make random passwords as the Zorvane window makes them, for scripts.\n"
    "\n"
    "Options:\n");

// The options named here repeat the table's RefusedWhere::InPassphrase and
// RefusedWhere::WithoutWords by hand, so a change to either set there must be made here too.
constexpr std::string_view kHelpTail = QT_TRANSLATE_NOOP(
    "zorvane-cli",
    "\n"
    "The dictionary is the window's: zorvane.dic beside the program when one is\n"
    "there, else $XDG_DATA_HOME/zorvane/zorvane.dic (~/.local/share/zorvane/).\n"
    "\n"
    "passphrase takes the options of generate except -l, -t, -c, -w and --specials;\n"
    "--words, --separator, --dictionary, --capitalise and --digit go with -w or\n"
    "passphrase. Six built-in words give 78 bits; --digit adds log2(10 x words).\n"
    "\n"
    "Exit status: 0 on success, also when the reader of the output stops early;\n"
    "1 when a file cannot be read or written; 2 when an argument is wrong or\n"
    "leaves no characters for a class the type needs.\n");

constexpr std::string_view kNotForStrength =
    QT_TRANSLATE_NOOP("zorvane-cli", "Values such as the type are read without regard to case. "
                                     "strength takes the options that shape a password, not %1.");
// The last two of a list: "a, b or c".
constexpr std::string_view kLastTwo = QT_TRANSLATE_NOOP("zorvane-cli", "%1 or %2");

// Only the sentence about strength is wrapped to this width; the table's descriptions carry their
// own line breaks.
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kGapBeforeDescription = 2;

// "  -n, --quantity N" or "      --words N": the names column of one option.
std::string NamesColumn(const OptionEntry& entry) {
    // Both branches below make six columns ("  -n, " or six blanks), so the long names start under
    // each other.
    std::string names = "  ";
    if (entry.shortName != '\0') {
        names.append("-").append(1, entry.shortName).append(", ");
    } else {
        names.append("    ");
    }
    names.append("--").append(entry.longName);
    if (entry.TakesValue()) {
        names.append(" ").append(entry.valueName);
    }
    return names;
}

// Words of text in lines of at most width characters.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        // For the last word find gives npos, which min turns into the rest of the text;
        // remove_prefix below is capped likewise.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        const std::size_t wordWidth = CharacterCount(word);
        text.remove_prefix(std::min(end + 1, text.size()));
        // At width 79, a line of 75 still takes a word of 3 (75 + 1 + 3) but not one of 4. A word
        // wider than the whole line stays unbroken on a line of its own.
        if (lineLength > 0 && lineLength + 1 + wordWidth > width) {
            lines.push_back('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            lines.push_back(' ');
            ++lineLength;
        }
        lines.append(word);
        lineLength += wordWidth;
    }
    return lines + "\n";
}

std::string_view Text(std::string_view english, Language language) {
    return Translated(kToolContext, english, language);
}

// "a", "a or b", "a, b or c".
std::string JoinedWithOr(const std::vector<std::string>& items, Language language) {
    // Fewer than two items must leave here, because items.size() - 2 below would wrap round.
    if (items.size() < 2) {
        return items.empty() ? std::string() : items.front();
    }
    std::string joined;
    // Stops before the last two, which the catalogue's pattern joins: for a, b, c the loop gives
    // "a, " and the pattern "b or c".
    for (std::size_t i = 0; i + 2 < items.size(); ++i) {
        joined.append(items[i]).append(", ");
    }
    return joined + FillIn(Text(kLastTwo, language),
                           std::vector<std::string>{items[items.size() - 2], items.back()});
}

// With the present table the list reads "-n, -f, -o or --strength" in English.
std::string NotForStrengthSentence(Language language) {
    std::vector<std::string> names;
    for (const OptionEntry* entry : GenerateOnlyOptions()) {
        names.push_back(ShownName(*entry));
    }
    return FillIn(Text(kNotForStrength, language),
                  std::vector<std::string>{JoinedWithOr(names, language)});
}

} // namespace

std::string ShownName(const OptionEntry& entry) {
    if (entry.shortName != '\0') {
        return std::string("-") + entry.shortName;
    }
    return "--" + std::string(entry.longName);
}

std::vector<const OptionEntry*> GenerateOnlyOptions() {
    std::vector<const OptionEntry*> options;
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.appliesTo == AppliesTo::GenerateOnly) {
            // The pointers lead into the constant table, so they stay valid for the whole run and
            // nobody frees them.
            options.push_back(&entry);
        }
    }
    return options;
}

std::string HelpText(Language language) {
    std::size_t column = 0;
    for (const OptionEntry& entry : kOptionTable) {
        // The widest names set the column for all: "--dictionary FILE" with its indent takes 23,
        // so descriptions start after 25 characters.
        column = std::max(column, NamesColumn(entry).size() + kGapBeforeDescription);
    }
    std::string text(Text(kHelpHead, language));
    for (const OptionEntry& entry : kOptionTable) {
        std::string names = NamesColumn(entry);
        // This can only pad, never cut, since column exceeds every names length by at least the
        // gap.
        names.resize(column, ' ');
        text.append(names);
        std::string_view help = Text(entry.help, language);
        // Each further line of a description is indented to the column; the last piece, or the
        // only one, is added after the loop.
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text.append(help.substr(0, end)).append("\n").append(column, ' ');
            help.remove_prefix(end + 1);
        }
        text.append(help).append("\n");
    }
    text.append("\n")
        .append(Wrapped(NotForStrengthSentence(language), kHelpWidth))
        .append(Text(kHelpTail, language));
    return text;
}

} // namespace zorvane::cli
