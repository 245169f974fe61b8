#pragma once
// The options of a run as the tests state them: type, case, length and how
// many passwords; everything else at its default. The texts of a run, and
// the rows of the strength tables.

#include "core/Generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane::test {

inline PasswordOptions RunOptions(ContentType type, CaseMode caseMode, std::int32_t length,
                                  std::int32_t quantity = 1) {
    PasswordOptions options;
    options.quantity = quantity;
    options.length = length;
    options.contentType = type;
    options.caseMode = caseMode;
    return options;
}

// The texts of a whole run, in order, drawn from source.
inline std::vector<std::string> RunTexts(const PasswordOptions& options, const WordList& words,
                                         RandomSource& source) {
    std::vector<std::string> texts;
    Generate(
        options, words, [&](GeneratedPassword&& row) { texts.push_back(std::move(row.text)); },
        source);
    return texts;
}

// A row of a table of scripted draws: the draws the source answers (then 0
// for every further one), the password they make, and the bounds the
// generator asked for. Draws of 0 pick the first character of each set, which
// shows the set the generator drew from; the bounds show each set's size.
struct DrawCase {
    const char* name;
    PasswordOptions options;
    WordList words;
    std::vector<std::uint32_t> draws;
    std::string expected;
    std::vector<std::uint32_t> bounds;
};

inline void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's fixture; its test is in PasswordOptionsTest.cpp, and other
// files add rows of their own options with INSTANTIATE_TEST_SUITE_P.
class OptionDrawTest : public ::testing::TestWithParam<DrawCase> {};

inline const WordList kAnimals{"cat", "dog", "emu"};

// A row of the table of options that leave a needed class empty, or not.
struct EmptyClassCase {
    const char* name;
    PasswordOptions options;
    std::optional<CharClass> empty;
};

inline void PrintTo(const EmptyClassCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's fixture; its test is in PasswordOptionsTest.cpp.
class EmptyClassTest : public ::testing::TestWithParam<EmptyClassCase> {};

// A row of a strength table: options, the words, and the figure worked by hand.
struct StrengthCase {
    const char* name;
    PasswordOptions options;
    WordList words;
    int bits;
};

inline void PrintTo(const StrengthCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's fixture; its test is in PasswordOptionsTest.cpp, and other
// files add rows of their own options with INSTANTIATE_TEST_SUITE_P.
class OptionStrengthTest : public ::testing::TestWithParam<StrengthCase> {};

// Eight words of three letters: 3 bits a word.
inline const WordList kEightWords{"one", "two", "six", "ten", "red", "sky", "sea", "car"};

} // namespace zorvane::test
