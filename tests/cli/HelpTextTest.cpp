// zorvane-cli's --help in each language it speaks: within a terminal's 80
// columns, every option in the list, and German and French in their own
// words rather than English left behind.

#include "cli/OptionTexts.h"
#include "core/untGenLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zorvane::cli {
namespace {

constexpr Language kLanguages[] = {Language::English, Language::German, Language::French};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string FirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
}

TEST(CliHelpTest, FitsTheTerminalAndListsEveryOptionInEachLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::string help = HelpText(language);
        for (const std::string& line : Lines(help)) {
            EXPECT_LE(CharacterCount(line), 79U) << line;
        }
        for (const OptionEntry& entry : kOptionTable) {
            // "  -n, --quantity" or "      --mixed" at the start of a line.
            const std::string names =
                (entry.shortName != '\0' ? std::string("\n  -") + entry.shortName + ", "
                                         : std::string("\n      ")) +
                "--" + std::string(entry.longName);
            EXPECT_NE(help.find(names), std::string::npos) << names;
        }
    }
}

TEST(CliHelpTest, GermanAndFrenchLeaveNoEnglishDescription) {
    const std::string english = HelpText(Language::English);
    for (const Language language : {Language::German, Language::French}) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::string help = HelpText(language);
        EXPECT_EQ(help.find(FirstLine(english)), std::string::npos);
        EXPECT_EQ(help.find("Exit status"), std::string::npos);
        EXPECT_EQ(help.find("without regard to case"), std::string::npos);
        for (const OptionEntry& entry : kOptionTable) {
            // A line may keep English value names (alphabets, numeric ...),
            // not the whole description.
            const std::vector<std::string> english = Lines(std::string(entry.help));
            EXPECT_FALSE(std::all_of(
                english.begin(), english.end(),
                [&help](const std::string& line) { return help.find(line) != std::string::npos; }))
                << "--" << entry.longName << " is described in English";
        }
    }
}

} // namespace
} // namespace zorvane::cli
