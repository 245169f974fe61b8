#include "core/Strength.h"
#include "core/RepeatCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvane {
namespace {

PasswordOptions Settings(ContentType type, std::int32_t length, bool useDictionary = false) {
    PasswordOptions options;
    options.contentType = type;
    options.length = length;
    options.useDictionary = useDictionary;
    return options;
}

struct StrengthCase {
    const char* name;
    PasswordOptions options;
    WordList words;
    int bits; // worked by hand: digits log2 10, specials log2 7, letters log2 26
    StrengthLevel level;
};

class StrengthBitsTest : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthBitsTest, MatchesTheHandWorkedFigure) {
    const StrengthCase& c = GetParam();
    const auto bits = PasswordStrengthBits(c.options, c.words);
    ASSERT_TRUE(bits.has_value());
    EXPECT_EQ(*bits, c.bits);
    EXPECT_EQ(LevelForBits(*bits), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    EveryContentType, StrengthBitsTest,
    ::testing::Values(
        // 10 x 4.700 = 47.00
        StrengthCase{
            "Alphabets10", Settings(ContentType::Alphabets, 10), {}, 47, StrengthLevel::Weak},
        // 4 x 3.322 = 13.29
        StrengthCase{"Numeric4", Settings(ContentType::Numeric, 4), {}, 13, StrengthLevel::Poor},
        // 5 digits + 5 letters = 16.61 + 23.50 = 40.11, not the 60 the length suggests
        StrengthCase{
            "AlphaNumeric10", Settings(ContentType::AlphaNumeric, 10), {}, 40, StrengthLevel::Weak},
        // 10 x 2.807 = 28.07
        StrengthCase{"Specials10",
                     Settings(ContentType::SpecialCharacters, 10),
                     {},
                     28,
                     StrengthLevel::Poor},
        // s l s l s l s: 4 x 2.807 + 3 x 4.700 = 25.33
        StrengthCase{
            "AlphaSpecial7", Settings(ContentType::AlphaSpecial, 7), {}, 25, StrengthLevel::Poor},
        // d s l d s l d: 3 x 3.322 + 2 x 2.807 + 2 x 4.700 = 24.98
        StrengthCase{"All7", Settings(ContentType::All, 7), {}, 24, StrengthLevel::Poor},
        // 10 of each class = 108.30
        StrengthCase{"All30", Settings(ContentType::All, 30), {}, 108, StrengthLevel::Excellent},
        // 16 x 4.700 = 75.21
        StrengthCase{
            "Alphabets16", Settings(ContentType::Alphabets, 16), {}, 75, StrengthLevel::Good},
        StrengthCase{"Nothing", Settings(ContentType::All, 0), {}, 0, StrengthLevel::Poor},
        // Longest word "horse" leaves d l d l d: 1 + 3 x 3.322 + 2 x 4.700 = 20.37
        StrengthCase{"WordTakesLongest",
                     Settings(ContentType::AlphaNumeric, 10, true),
                     {"cat", "horse"},
                     20,
                     StrengthLevel::Poor},
        // "a" drawn half the time: log2(4 / 2) = 1, plus one letter 4.70
        StrengthCase{"RepeatedWordCountsOnce",
                     Settings(ContentType::Alphabets, 2, true),
                     {"a", "a", "b", "c"},
                     5,
                     StrengthLevel::Poor},
        // Two words longer than the password: log2 2 = 1
        StrengthCase{"OneBit",
                     Settings(ContentType::All, 2, true),
                     {"long", "word"},
                     1,
                     StrengthLevel::Poor},
        // A word as long as the password leaves only the word: log2 8 = 3
        StrengthCase{"WordAlone",
                     Settings(ContentType::All, 3, true),
                     {"one", "two", "six", "ten", "red", "sky", "sea", "car"},
                     3,
                     StrengthLevel::Poor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrengthTest, CaseModeAddsNothing) {
    PasswordOptions options = Settings(ContentType::Alphabets, 12);
    for (CaseMode mode : {CaseMode::Upper, CaseMode::Lower, CaseMode::Random}) {
        options.caseMode = mode;
        EXPECT_EQ(PasswordStrengthBits(options, {}), 56);
    }
}

TEST(StrengthTest, NoFigureWhenAWordIsAskedForAndThereIsNone) {
    EXPECT_FALSE(PasswordStrengthBits(Settings(ContentType::All, 10, true), {}).has_value());
}

TEST(StrengthTest, LevelBoundaries) {
    EXPECT_EQ(LevelForBits(39), StrengthLevel::Poor);
    EXPECT_EQ(LevelForBits(40), StrengthLevel::Weak);
    EXPECT_EQ(LevelForBits(74), StrengthLevel::Weak);
    EXPECT_EQ(LevelForBits(75), StrengthLevel::Good);
    EXPECT_EQ(LevelForBits(99), StrengthLevel::Good);
    EXPECT_EQ(LevelForBits(100), StrengthLevel::Excellent);
}

TEST(StrengthTest, RepeatsCountRowsEqualToAnEarlierRow) {
    const std::vector<std::string> rows{"a", "b", "a", "a", "c", "b"};
    EXPECT_EQ(CountRepeatedRows(rows), 3u);
    EXPECT_EQ(CountRepeatedRows({}), 0u);
}

} // namespace
} // namespace zorvane
