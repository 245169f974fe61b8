// zorvane-cli-docs: the parts of zorvane-cli's manual page and bash
// completion that the option table decides, so that neither can name an
// option the program lacks or miss one it has.
//   zorvane-cli-docs manual TEMPLATE OUTPUT      the page, OPTIONS filled in
//   zorvane-cli-docs completion TEMPLATE OUTPUT  the completion, its lists filled in
//   zorvane-cli-docs options                     every option name, one a line
//   zorvane-cli-docs choices                     "OPTION VALUE" for every fixed value

#include "cli/OptionTable.h"
#include "cli/OptionTexts.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zorvane::cli;

// A name in troff, where a hyphen-minus is written \-.
std::string Troff(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Only the hyphen is escaped, so "--type" becomes "\-\-type". A backslash or a leading dot
        // would pass through unchanged, which is why the callers here hand it option names and no
        // running text.
        if (c == '-') {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

std::string LongName(const OptionEntry& entry) {
    return "--" + std::string(entry.longName);
}

std::string ShortName(const OptionEntry& entry) {
    // The std::string has to come first: a bare "-" plus a char would move the pointer instead of
    // joining text. An entry without a short name holds '\0' there, so callers test for that
    // before they call this.
    return std::string("-") + entry.shortName;
}

// The tagged line of a .TP paragraph: names in bold, the value's name in italics.
std::string ManualNamesLine(const OptionEntry& entry) {
    const std::string longName = Troff(LongName(entry));
    // The quotes keep the blank before the value's name inside the macro's argument; without them
    // troff would take it as a mere separator and print the two run together.
    const std::string value =
        entry.TakesValue() ? " \" " + std::string(entry.valueName) + "\"" : "";
    if (entry.shortName == '\0') {
        return (entry.TakesValue() ? ".BI " : ".B ") + longName + value;
    }
    // .BI and .BR switch fonts with each argument, so the comma must be an argument of its own.
    // With -t, --type and a value named TYPE the line is .BI \-t ", " \-\-type " TYPE": bold,
    // italic, bold, italic. Without a value, .BR sets the comma in roman.
    const std::string both = Troff(ShortName(entry)) + " \", \" " + longName;
    return (entry.TakesValue() ? ".BI " : ".BR ") + both + value;
}

// "strength takes ... not -n, -f, -o or --strength." with each name in bold.
std::string ManualNotForStrength() {
    const std::vector<const OptionEntry*> options = GenerateOnlyOptions();
    std::string text = ".PP\n.B strength\ntakes the options that shape a password, not\n";
    // The last name gets the full stop, the one before it the "or", and earlier ones a comma. With
    // four options, i = 0 and 1 take the comma, i = 2 the "or" and i = 3 the full stop. .BR joins
    // its arguments without a blank, so the punctuation sits right behind the bold name.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = Troff(ShownName(*options[i]));
        if (i + 1 == options.size()) {
            text.append(".BR " + name + " .\n");
        } else if (i + 2 == options.size()) {
            text.append(".B " + name + "\nor\n");
        } else {
            text.append(".BR " + name + " ,\n");
        }
    }
    return text;
}

std::string ManualOptions() {
    std::string text;
    for (const OptionEntry& entry : kOptionTable) {
        text.append(".TP\n").append(ManualNamesLine(entry)).append("\n");
        // The entry's manual text goes in as it stands, without Troff(), so the option table must
        // hold it as ready troff source.
        text.append(entry.manual).append("\n");
    }
    return text + ManualNotForStrength();
}

// "-t | --type": the option's names as a case pattern.
std::string CasePattern(const OptionEntry& entry) {
    return entry.shortName == '\0' ? LongName(entry) : ShortName(entry) + " | " + LongName(entry);
}

// Joins the patterns of the entries keep accepts, in table order. The separator is written only
// once something precedes it, so there is no stray bar at either end; if nothing is kept the
// result is empty.
template <typename Keep> std::string CasePatterns(Keep keep) {
    std::string patterns;
    for (const OptionEntry& entry : kOptionTable) {
        if (keep(entry)) {
            patterns.append(patterns.empty() ? "" : " | ").append(CasePattern(entry));
        }
    }
    return patterns;
}

template <typename Keep> std::string LongNames(Keep keep) {
    std::string names;
    for (const OptionEntry& entry : kOptionTable) {
        if (keep(entry)) {
            names.append(names.empty() ? "" : " ").append(LongName(entry));
        }
    }
    return names;
}

// Builds one branch of a bash case statement for each option with fixed values. The template has
// to supply the surrounding case and set cur, the word being completed.
std::string CompletionChoiceCases() {
    std::string cases;
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.choices.empty()) {
            continue;
        }
        std::string words;
        for (const NamedChoice& choice : entry.choices) {
            words.append(words.empty() ? "" : " ").append(choice.name);
        }
        // The values stand in single quotes and compgen splits them at blanks, so a choice's name
        // may hold neither a quote nor a blank.
        cases.append("    " + CasePattern(entry) + ")\n")
            .append("        mapfile -t COMPREPLY < <(compgen -W '" + words + "' -- \"$cur\")\n")
            .append("        return\n        ;;\n");
    }
    return cases;
}

bool NamesFile(const OptionEntry& entry) {
    return entry.valueName == kFileValue;
}

// Together with the choices and NamesFile this covers every option that takes a value: one that
// matches neither of those ends up here.
bool TakesFreeValue(const OptionEntry& entry) {
    return entry.TakesValue() && entry.choices.empty() && !NamesFile(entry);
}

using Filling = std::vector<std::pair<std::string, std::string>>;

// Pairs each placeholder of the completion template with its text. An entry's long name goes into
// exactly one of the last two lists, and whatever is not GenerateOnly counts as common.
// %%CHOICE_CASES%% includes its line break because the cases already end in one.
Filling CompletionFilling() {
    return {
        {"%%CHOICE_CASES%%\n", CompletionChoiceCases()},
        {"%%FILE_OPTIONS%%", CasePatterns(NamesFile)},
        {"%%FREE_VALUE_OPTIONS%%", CasePatterns(TakesFreeValue)},
        {"%%COMMON_OPTIONS%%", LongNames([](const OptionEntry& entry) {
             return entry.appliesTo != AppliesTo::GenerateOnly;
         })},
        {"%%GENERATE_OPTIONS%%", LongNames([](const OptionEntry& entry) {
             return entry.appliesTo == AppliesTo::GenerateOnly;
         })},
    };
}

// The template with every placeholder replaced; a placeholder missing from
// it, or one left over, is a mistake in the template.
bool FillTemplate(const char* templatePath, const char* outputPath, const Filling& filling) {
    std::ifstream in(templatePath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::cerr << "zorvane-cli-docs: cannot read " << templatePath << "\n";
        return false;
    }
    for (const auto& [placeholder, content] : filling) {
        // Only the first occurrence is replaced; a second one stays in the text and is caught by
        // the search for "%%" below. That search also sees the inserted content, which therefore
        // must not contain "%%".
        const std::size_t at = text.find(placeholder);
        if (at == std::string::npos) {
            std::cerr << "zorvane-cli-docs: " << templatePath << " lacks " << placeholder << "\n";
            return false;
        }
        text.replace(at, placeholder.size(), content);
    }
    if (text.find("%%") != std::string::npos) {
        std::cerr << "zorvane-cli-docs: " << templatePath << " holds an unknown placeholder\n";
        return false;
    }
    // The output is opened only after the template has passed its checks, so a bad template leaves
    // an earlier output file as it was.
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails this late still shows in the test that
    // follows.
    out.close();
    if (!out) {
        std::cerr << "zorvane-cli-docs: cannot write " << outputPath << "\n";
        return false;
    }
    return true;
}

void PrintOptionNames() {
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.shortName != '\0') {
            std::cout << ShortName(entry) << "\n";
        }
        std::cout << LongName(entry) << "\n";
    }
}

void PrintChoices() {
    for (const OptionEntry& entry : kOptionTable) {
        for (const NamedChoice& choice : entry.choices) {
            std::cout << LongName(entry) << " " << choice.name << "\n";
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    // Without an argument there is no arguments[1] to read; the empty command then matches no
    // branch and leads to the usage line.
    const std::string_view command = arguments.size() > 1 ? arguments[1] : "";
    if (arguments.size() == 4 && command == "manual") {
        return FillTemplate(arguments[2], arguments[3], {{"%%OPTIONS%%\n", ManualOptions()}}) ? 0
                                                                                              : 1;
    }
    if (arguments.size() == 4 && command == "completion") {
        return FillTemplate(arguments[2], arguments[3], CompletionFilling()) ? 0 : 1;
    }
    if (arguments.size() == 2 && command == "options") {
        PrintOptionNames();
        return 0;
    }
    if (arguments.size() == 2 && command == "choices") {
        PrintChoices();
        return 0;
    }
    // A known command with the wrong number of arguments ends here too, with status 2; status 1 is
    // kept for templates and files that fail.
    std::cerr << "usage: zorvane-cli-docs manual|completion TEMPLATE OUTPUT | options | choices\n";
    return 2;
}
