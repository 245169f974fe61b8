// zorvane-cli's parser, walked over its own option table: each option lands
// in the request, a flag on its own field alone, and each is refused where
// its row says it would change nothing. A new row is tested here without an
// edit; what an option does to the passwords is the core's to test.

#include "cli/Arguments.h"
#include "cli/OptionTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zorvane::cli {
namespace {

Request Parse(const std::vector<std::string>& arguments) {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    return ParseArguments(pointers);
}

// The message a refused command line gives, or absent when it parses.
std::optional<Message> RefusalOf(const std::vector<std::string>& arguments) {
    try {
        Parse(arguments);
    } catch (const UsageError& error) {
        if (const Message* message = std::get_if<Message>(&error.message)) {
            return *message;
        }
        ADD_FAILURE() << "the core refused the options";
    }
    return std::nullopt;
}

std::string LongName(const OptionEntry& option) {
    return "--" + std::string(option.longName);
}

// Values that each differ from the option's default: every fixed choice, or
// one plausible value of the option's kind.
std::vector<std::string> SampleValues(const OptionEntry& option) {
    if (!option.choices.empty()) {
        std::vector<std::string> names;
        for (const NamedChoice& choice : option.choices) {
            names.emplace_back(choice.name);
        }
        return names;
    }
    if (option.valueName == "N") {
        return {"3"};
    }
    if (option.valueName == kFileValue) {
        return {"given.txt"};
    }
    if (option.valueName == "CHARS") {
        return {"!"};
    }
    if (option.valueName == "S") {
        return {"+"};
    }
    ADD_FAILURE() << LongName(option)
                  << " takes a value of a kind this test does not know: " << option.valueName;
    return {};
}

// The option as written, with a sample value when it takes one.
std::vector<std::vector<std::string>> Written(const OptionEntry& option) {
    if (!option.TakesValue()) {
        return {{LongName(option)}};
    }
    std::vector<std::vector<std::string>> written;
    for (const std::string& value : SampleValues(option)) {
        written.push_back({LongName(option), value});
    }
    return written;
}

// A generate command that the option may join: with a word when it shapes
// only the words.
std::vector<std::string> GenerateFor(const OptionEntry& option) {
    if (option.refused == RefusedWhere::WithoutWords) {
        return {"generate", "-w", "prefix"};
    }
    return {"generate"};
}

std::vector<std::string> Joined(std::vector<std::string> command,
                                const std::vector<std::string>& option) {
    command.insert(command.end(), option.begin(), option.end());
    return command;
}

bool AnswersAtOnce(const OptionEntry& option) {
    return option.appliesTo == AppliesTo::InsteadOfCommand;
}

TEST(CliOptionTableTest, EachOptionLandsInTheRequestAndAFlagOnItsFieldAlone) {
    for (const OptionEntry& option : kOptionTable) {
        if (AnswersAtOnce(option)) {
            continue;
        }
        SCOPED_TRACE(LongName(option));
        const std::vector<std::string> command = GenerateFor(option);
        const Request without = Parse(command);
        std::vector<Request> given;
        for (const std::vector<std::string>& written : Written(option)) {
            const Request with = Parse(Joined(command, written));
            given.push_back(with);
            if (option.choices.empty()) {
                EXPECT_NE(with, without) << "the option changed nothing";
            }
        }
        // Each choice lands as a value of its own.
        for (std::size_t i = 0; i < given.size(); ++i) {
            for (std::size_t j = i + 1; j < given.size(); ++j) {
                EXPECT_NE(given[i], given[j]) << option.choices[i].name << " and "
                                              << option.choices[j].name << " parse alike";
            }
        }
        if (option.sets != nullptr) {
            Request expected = without;
            expected.options.*option.sets = true;
            EXPECT_EQ(given.front(), expected) << "the flag set more than its own field";
        }
    }
}

TEST(CliOptionTableTest, EachOptionIsRefusedWhereItWouldChangeNothing) {
    for (const OptionEntry& option : kOptionTable) {
        if (AnswersAtOnce(option)) {
            continue;
        }
        SCOPED_TRACE(LongName(option));
        const std::vector<std::string> written = Written(option).front();
        const auto refusal = [&written](std::vector<std::string> command) {
            return RefusalOf(Joined(std::move(command), written));
        };
        const bool wordsOnly = option.refused == RefusedWhere::WithoutWords;
        EXPECT_EQ(refusal({"generate"}),
                  wordsOnly ? std::optional(Message::WordOptionWithoutWord) : std::nullopt);
        EXPECT_EQ(refusal({"passphrase"}), option.refused == RefusedWhere::InPassphrase
                                               ? std::optional(Message::NotForPassphrase)
                                               : std::nullopt);
        const std::vector<std::string> strength =
            wordsOnly ? std::vector<std::string>{"strength", "-w", "prefix"}
                      : std::vector<std::string>{"strength"};
        EXPECT_EQ(refusal(strength), option.appliesTo == AppliesTo::GenerateOnly
                                         ? std::optional(Message::NotForStrength)
                                         : std::nullopt);
    }
}

TEST(CliOptionTableTest, HelpAndVersionAnswerBeforeAnythingElseIsRead) {
    for (const OptionEntry& option : kOptionTable) {
        if (!AnswersAtOnce(option)) {
            continue;
        }
        SCOPED_TRACE(LongName(option));
        // Whatever follows, even a command line that would be refused.
        const Request request = Parse({LongName(option), "--no-such-option"});
        EXPECT_EQ(request.command,
                  option.option == Option::Help ? Command::Help : Command::Version);
    }
}

} // namespace
} // namespace zorvane::cli
