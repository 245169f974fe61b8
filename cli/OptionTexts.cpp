#include "cli/OptionTexts.h"

#include <algorithm>
#include <string_view>

namespace zorvane::cli {

namespace {

constexpr std::string_view kHelpHead =
    R"(Usage: zorvane-cli generate [OPTION]...   print passwords
  or:  zorvane-cli passphrase [OPTION]... print passphrases: six words from the
                                          built-in list joined by -
  or:  zorvane-cli strength [OPTION]...   print the strength line for these options
  or:  zorvane-cli --help | --version
Make random passwords as the Zorvane window makes them, for scripts.

Options:
)";

constexpr std::string_view kHelpTail =
    R"(
The dictionary is the window's: zorvane.dic beside the program when one is
there, else $XDG_DATA_HOME/zorvane/zorvane.dic (~/.local/share/zorvane/).

passphrase takes the options of generate except -l, -t, -c, -w and --specials;
--words, --separator, --dictionary, --capitalise and --digit go with -w or
passphrase. Six built-in words give 78 bits; --digit adds log2(10 x words).

Exit status: 0 on success, also when the reader of the output stops early;
1 when a file cannot be read or written; 2 when an argument is wrong or
leaves no characters for a class the type needs.
)";

constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kGapBeforeDescription = 2;

// "  -n, --quantity N" or "      --words N": the names column of one option.
std::string NamesColumn(const OptionEntry& entry) {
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
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            lines.push_back('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            lines.push_back(' ');
            ++lineLength;
        }
        lines.append(word);
        lineLength += word.size();
    }
    return lines + "\n";
}

std::string NotForStrengthSentence() {
    std::vector<std::string> names;
    for (const OptionEntry* entry : GenerateOnlyOptions()) {
        names.push_back(ShownName(*entry));
    }
    return "Values such as the type are read without regard to case. strength takes the "
           "options that shape a password, not " +
           JoinedWithOr(names) + ".";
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
            options.push_back(&entry);
        }
    }
    return options;
}

std::string JoinedWithOr(const std::vector<std::string>& items) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined.append(i + 1 == items.size() ? " or " : ", ");
        }
        joined.append(items[i]);
    }
    return joined;
}

std::string HelpText() {
    std::size_t column = 0;
    for (const OptionEntry& entry : kOptionTable) {
        column = std::max(column, NamesColumn(entry).size() + kGapBeforeDescription);
    }
    std::string text(kHelpHead);
    for (const OptionEntry& entry : kOptionTable) {
        std::string names = NamesColumn(entry);
        names.resize(column, ' ');
        text.append(names);
        std::string_view help = entry.help;
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text.append(help.substr(0, end)).append("\n").append(column, ' ');
            help.remove_prefix(end + 1);
        }
        text.append(help).append("\n");
    }
    text.append("\n").append(Wrapped(NotForStrengthSentence(), kHelpWidth)).append(kHelpTail);
    return text;
}

} // namespace zorvane::cli
