// zorvane-cli's messages: the language the environment asks for, chosen as
// the window chooses it, and every message in every language.

#include "cli/Messages.h"
#include "cli/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The placeholders of a text, in order of appearance and sorted.
std::vector<char> Placeholders(std::string_view text) {
    std::vector<char> found;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') {
            found.push_back(text[at + 1]);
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
    for (int code = 1; code <= static_cast<int>(kLastFileRefusal); ++code) {
        const auto refusal = static_cast<FileRefusal>(code);
        const std::optional<Message> message = RefusalMessage(refusal);
        ASSERT_TRUE(message.has_value()) << "refusal " << code;
        const std::string english = RefusalReason(refusal, "128");
        EXPECT_EQ(FillIn(MessageText(*message, Language::English), std::vector{std::string("128")}),
                  english);
        for (const Language language : {Language::German, Language::French}) {
            const std::string shown =
                FillIn(MessageText(*message, language), std::vector{std::string("128")});
            EXPECT_EQ(shown.find(english.substr(0, 12)), std::string::npos) << shown;
        }
    }
    EXPECT_FALSE(RefusalMessage(FileRefusal::None).has_value());
}

TEST(CliCatalogueTest, ReadsTheWindowsEntriesAndFallsBackToTheSource) {
    EXPECT_EQ(Translated("zorvane-cli", "not in the catalogue", Language::German),
              "not in the catalogue");
    EXPECT_EQ(Translated("zorvane-cli", "Out of memory", Language::French), "Out of memory");
    // A no-break space, written as an entity in the catalogue, arrives as UTF-8.
    EXPECT_EQ(Translated("UserTexts", "Strength: 1 bit (%1)", Language::French),
              "Robustesse\u00a0: 1 bit (%1)");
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
}

} // namespace
} // namespace zorvane::cli
