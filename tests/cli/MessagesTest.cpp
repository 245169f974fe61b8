// zorvane-cli's messages: the language the environment asks for, chosen as
// the window chooses it, and every message in every language.

#include "cli/Messages.h"
#include "cli/Catalogue.h"
#include "core/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace zorvane::cli {
namespace {

// The environment one case sets; the rest of the variables are unset.
std::map<std::string, std::string>& Environment() {
    static std::map<std::string, std::string> environment;
    return environment;
}

const char* ReadTestEnvironment(const char* name) {
    const auto found = Environment().find(name);
    return found == Environment().end() ? nullptr : found->second.c_str();
}

TEST(CliLanguageTest, FollowsTheVariablesInTheWindowsOrder) {
    struct Case {
        std::map<std::string, std::string> environment;
        Language expected;
    };
    const std::vector<Case> cases = {
        {{}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "fr"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, Language::French},
        {{{"LC_ALL", "de_AT"}, {"LC_MESSAGES", "fr_FR"}}, Language::German},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR@euro"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, Language::English},
        {{{"LANG", "POSIX"}}, Language::English},
        {{{"LANG", "C.UTF-8"}}, Language::English},
        // LANGUAGE comes first, even under LC_ALL=C, as the window reads it.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, Language::French},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, Language::German},
        {{{"LANGUAGE", ""}, {"LANG", "fr_CA"}}, Language::French},
        // The first language the program speaks decides; English counts.
        {{{"LANGUAGE", "pt_BR:fr_CA:de"}}, Language::French},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}}, Language::English},
        {{{"LANGUAGE", "::de"}}, Language::German},
        {{{"LANG", "pt_BR.UTF-8"}}, Language::English},
    };
    for (const Case& testCase : cases) {
        Environment() = testCase.environment;
        std::string shown;
        for (const auto& [name, value] : testCase.environment) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(ChosenLanguage(ReadTestEnvironment), testCase.expected) << shown;
    }
}

// The placeholders of a text, sorted: 1 to 9 for the arguments, n for the count.
std::vector<char> Placeholders(std::string_view text) {
    std::vector<char> found;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const char next = text[at + 1];
        if (text[at] == '%' && ((next >= '1' && next <= '9') || next == 'n')) {
            found.push_back(next);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(CliMessagesTest, EveryMessageHasGermanAndFrenchWithTheSamePlaceholders) {
    for (std::size_t index = 0; index < kMessageCount; ++index) {
        const auto message = static_cast<Message>(index);
        const std::string_view english = MessageText(message, Language::English);
        ASSERT_FALSE(english.empty()) << "message " << index;
        for (const Language language : {Language::German, Language::French}) {
            const std::string_view translated = MessageText(message, language);
            EXPECT_FALSE(translated.empty()) << english;
            EXPECT_EQ(Placeholders(translated), Placeholders(english)) << english;
        }
    }
    // Words the languages share may stay; whole sentences may not.
    EXPECT_NE(MessageText(Message::UnknownOption, Language::German),
              MessageText(Message::UnknownOption, Language::English));
}

// Every message and every refusal the core names reaches the user in German
// and French from the catalogue, with no English sentence or reason left.
TEST(CliMessagesTest, NoEnglishIsLeftInGermanOrFrench) {
    for (std::size_t index = 0; index < kMessageCount; ++index) {
        const auto message = static_cast<Message>(index);
        const std::string_view english = MessageText(message, Language::English);
        for (const Language language : {Language::German, Language::French}) {
            EXPECT_NE(MessageText(message, language), english);
        }
    }
    // A refusal's argument (a limit, a user) appears wherever its English has it.
    const std::string argument = "128";
    for (int code = 1; code <= static_cast<int>(kLastFileRefusal); ++code) {
        const auto refusal = static_cast<FileRefusal>(code);
        const std::string english = RefusalReason(refusal, argument);
        ASSERT_FALSE(english.empty()) << "refusal " << code;
        EXPECT_EQ(FileRefusalText(refusal, Language::English, argument), english);
        const bool takesArgument = english.find(argument) != std::string::npos;
        for (const Language language : {Language::German, Language::French}) {
            const std::string shown = FileRefusalText(refusal, language, argument);
            EXPECT_EQ(shown.find(english.substr(0, 12)), std::string::npos) << shown;
            EXPECT_EQ(shown.find(argument) != std::string::npos, takesArgument) << shown;
            EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
        }
    }
    EXPECT_EQ(FileRefusalText(FileRefusal::None, Language::German, argument), "");
    for (int code = 0; code <= static_cast<int>(kLastRunRefusal); ++code) {
        const auto refusal = static_cast<RunRefusal>(code);
        EXPECT_EQ(RunRefusalText(refusal, Language::English), RunRefusalPattern(refusal));
        for (const Language language : {Language::German, Language::French}) {
            EXPECT_NE(RunRefusalText(refusal, language), RunRefusalPattern(refusal));
        }
    }
}

TEST(CliCatalogueTest, ReadsTheWindowsEntriesAndFallsBackToTheSource) {
    EXPECT_EQ(Translated("zorvane-cli", "not in the catalogue", Language::German),
              "not in the catalogue");
    EXPECT_EQ(Translated("zorvane-cli", "Out of memory", Language::French), "Out of memory");
    // A no-break space, written as an entity in the catalogue, arrives as UTF-8.
    EXPECT_EQ(Translated("UserTexts", "Strength: %n bits (%1)", Language::French, 1),
              "Robustesse\u00a0: %n bit (%1)");
    // English reads the catalogue for the plural forms of a text with a count.
    EXPECT_EQ(Translated("UserTexts", "Strength: %n bits (%1)", Language::English, 1),
              "Strength: %n bit (%1)");
    EXPECT_EQ(Translated("UserTexts", "Out of memory", Language::German),
              "Nicht genügend Arbeitsspeicher");
    EXPECT_EQ(Translated("UserTexts", "Out of memory", Language::English), "Out of memory");
}

TEST(CliMessagesTest, FillInReplacesEachNumberedPlaceholderOnce) {
    using Arguments = std::vector<std::string>;
    EXPECT_EQ(FillIn("%2 before %1", Arguments{"one", "two"}), "two before one");
    // An argument that itself holds a placeholder is not filled in again.
    EXPECT_EQ(FillIn("'%1' for %2", Arguments{"%2", "-n"}), "'%2' for -n");
    EXPECT_EQ(FillIn("100% of %1, %3 stays", Arguments{"x"}), "100% of x, %3 stays");
    // The count, ungrouped, where there is one; an argument's %n stays as it is.
    EXPECT_EQ(FillIn("'%1': %n of %Ln", Arguments{"%n"}, 1000), "'%n': 1000 of 1000");
    EXPECT_EQ(FillIn("%n stays without a count", Arguments{}), "%n stays without a count");
}

// Every message with a count, for 0, 1, 2 and 1000 in each language: English
// and German take the singular for one only, French for zero and one.
TEST(CliMessagesTest, CountedMessagesTakeEachLanguagesPluralForms) {
    const struct {
        Message message;
        Language language;
        std::vector<std::string> arguments;
        std::array<const char*, 4> expected; // for 0, 1, 2 and 1000
    } cases[] = {
        {Message::StrengthBits,
         Language::English,
         {"Poor"},
         {"Strength: 0 bits (Poor)", "Strength: 1 bit (Poor)", "Strength: 2 bits (Poor)",
          "Strength: 1000 bits (Poor)"}},
        {Message::StrengthBits,
         Language::German,
         {"Sehr schwach"},
         {"Stärke: 0 Bit (Sehr schwach)", "Stärke: 1 Bit (Sehr schwach)",
          "Stärke: 2 Bit (Sehr schwach)", "Stärke: 1000 Bit (Sehr schwach)"}},
        {Message::StrengthBits,
         Language::French,
         {"Très faible"},
         {"Robustesse\u00a0: 0 bit (Très faible)", "Robustesse\u00a0: 1 bit (Très faible)",
          "Robustesse\u00a0: 2 bits (Très faible)", "Robustesse\u00a0: 1000 bits (Très faible)"}},
        {Message::TooManyCharacters,
         Language::English,
         {"----", "--separator"},
         {"--separator takes at most 0 characters, not '----'",
          "--separator takes at most 1 character, not '----'",
          "--separator takes at most 2 characters, not '----'",
          "--separator takes at most 1000 characters, not '----'"}},
        {Message::TooManyCharacters,
         Language::German,
         {"----", "--separator"},
         {"--separator nimmt höchstens 0 Zeichen, nicht „----“",
          "--separator nimmt höchstens 1 Zeichen, nicht „----“",
          "--separator nimmt höchstens 2 Zeichen, nicht „----“",
          "--separator nimmt höchstens 1000 Zeichen, nicht „----“"}},
        {Message::TooManyCharacters,
         Language::French,
         {"----", "--separator"},
         {"--separator accepte au plus 0 caractère, pas « ---- »",
          "--separator accepte au plus 1 caractère, pas « ---- »",
          "--separator accepte au plus 2 caractères, pas « ---- »",
          "--separator accepte au plus 1000 caractères, pas « ---- »"}},
    };
    for (const auto& c : cases) {
        const long long counts[] = {0, 1, 2, 1000};
        for (std::size_t index = 0; index < std::size(counts); ++index) {
            EXPECT_EQ(MessageWith(c.message, c.language, c.arguments, counts[index]),
                      c.expected[index])
                << static_cast<int>(c.language) << " " << counts[index];
        }
    }
}

} // namespace
} // namespace zorvane::cli
