/*
 * Checks how Generate turns options, a word list and a source of draws into numbered passwords,
 * handed to a callback one at a time. Where exact text matters, a test goes through RunAll with a
 * ScriptedSource: its draws are set by the test, and its bounds list records the range asked for
 * at each draw, which shows how many draws were made and in what order. The closing tests use real
 * randomness, where only range, coverage and length can be checked, and feed UnbiasedBelow raw
 * words picked to force one redraw.
 */
#include "core/Generator.h"
#include "core/Errors.h"
#include "tests/support/RunOptions.h"
#include "tests/support/ScriptedSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using test::RunOptions;
using test::ScriptedSource;
using ::testing::ElementsAre;

// Rows are kept in the order Generate hands them over, so a test can compare a row's index with
// its serial. The source comes in by reference, and its recorded bounds can still be read after
// the run.
std::vector<GeneratedPassword> RunAll(const PasswordOptions& options, const WordList& words,
                                      RandomSource& source) {
    std::vector<GeneratedPassword> rows;
    Generate(
        options, words, [&](GeneratedPassword&& row) { rows.push_back(std::move(row)); }, source);
    return rows;
}

// Draws of 0 pick the first character of each class: 'a', '1' or '!'.
// That makes every password show its class pattern and its case directly.
struct PatternCase {
    ContentType type;
    CaseMode caseMode;
    std::int32_t length;
    std::string expected;
};

// Test names show the expected password rather than the bytes of the case.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << '"' << c.expected << '"';
}

class ClassPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ClassPatternTest, FollowsTheFixedClassOrderAndCase) {
    const PatternCase& c = GetParam();
    ScriptedSource source;
    const auto rows = RunAll(RunOptions(c.type, c.caseMode, c.length), {}, source);
    // An ASSERT, since it ends the test here when the row is missing; an EXPECT would go on and
    // read rows[0] of an empty vector.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].serial, 1);
    EXPECT_EQ(rows[0].text, c.expected);
}

// Random case alternates by letter, starting with lower case, and not by position: in "1a1A1a1"
// the letters stand at places 2, 4 and 6, yet the second is upper case. A length that is no
// multiple of the class cycle just cuts it, so All at 7 is two rounds of three and one more digit.
INSTANTIATE_TEST_SUITE_P(
    EveryTypeAndCase, ClassPatternTest,
    ::testing::Values(PatternCase{ContentType::Alphabets, CaseMode::Random, 7, "aAaAaAa"},
                      PatternCase{ContentType::Alphabets, CaseMode::Upper, 4, "AAAA"},
                      PatternCase{ContentType::Alphabets, CaseMode::Lower, 4, "aaaa"},
                      PatternCase{ContentType::Numeric, CaseMode::Upper, 5, "11111"},
                      PatternCase{ContentType::Numeric, CaseMode::Random, 3, "111"},
                      PatternCase{ContentType::AlphaNumeric, CaseMode::Random, 7, "1a1A1a1"},
                      PatternCase{ContentType::AlphaNumeric, CaseMode::Random, 1, "1"},
                      PatternCase{ContentType::AlphaNumeric, CaseMode::Upper, 2, "1A"},
                      PatternCase{ContentType::SpecialCharacters, CaseMode::Upper, 4, "!!!!"},
                      PatternCase{ContentType::AlphaSpecial, CaseMode::Random, 7, "!a!A!a!"},
                      PatternCase{ContentType::AlphaSpecial, CaseMode::Lower, 4, "!a!a"},
                      PatternCase{ContentType::All, CaseMode::Random, 7, "1!a1!A1"},
                      PatternCase{ContentType::All, CaseMode::Random, 2, "1!"},
                      PatternCase{ContentType::All, CaseMode::Upper, 6, "1!A1!A"},
                      PatternCase{ContentType::Alphabets, CaseMode::Random, 0, ""}));

TEST(GeneratorTest, DrawsPickTheCharacterAtTheirPositionInEachClass) {
    // All: digit, special, letter, digit, special, letter, ...
    ScriptedSource source({9, 6, 25, 0, 3, 12});
    const auto rows = RunAll(RunOptions(ContentType::All, CaseMode::Random, 6), {}, source);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, "0%z1$M");
    EXPECT_THAT(source.bounds, ElementsAre(10u, 7u, 26u, 10u, 7u, 26u));
}

// Length 3 holds a single letter, so state carried over would show: a case toggle that ran on
// would make the second row "1A1", and a class cycle that ran on would start it with a letter.
TEST(GeneratorTest, EveryPasswordStartsFromFreshState) {
    ScriptedSource source;
    const auto rows =
        RunAll(RunOptions(ContentType::AlphaNumeric, CaseMode::Random, 3, 3), {}, source);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].serial, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(rows[i].text, "1a1");
    }
}

TEST(GeneratorTest, NoPositiveQuantityMakesNoRows) {
    // The lowest 32-bit value is included because it has no positive counterpart: code that
    // negated it or subtracted one would overflow.
    for (std::int32_t quantity : {0, -3, std::numeric_limits<std::int32_t>::min()}) {
        ScriptedSource source;
        EXPECT_TRUE(
            RunAll(RunOptions(ContentType::All, CaseMode::Random, 10, quantity), {"w"}, source)
                .empty());
        EXPECT_TRUE(source.bounds.empty());
    }
}

// Unlike the quantity, a length below zero does not suppress rows: both are still delivered, each
// with empty text.
TEST(GeneratorTest, NonPositiveLengthGivesEmptyPasswords) {
    ScriptedSource source;
    const auto rows = RunAll(RunOptions(ContentType::All, CaseMode::Random, -5, 2), {}, source);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "");
    EXPECT_EQ(rows[1].text, "");
}

// The length covers the word and the generated part together, so "Word" at length 10 leaves six
// characters to generate.
struct WordCase {
    std::string word;
    WordPlacement placement;
    CaseMode caseMode;
    std::int32_t length;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// WordCase.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << '"' << c.expected << '"';
}

class WordPlacementTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordPlacementTest, JoinsTheWordAsStored) {
    const WordCase& c = GetParam();
    PasswordOptions options = RunOptions(ContentType::Alphabets, c.caseMode, c.length);
    options.useDictionary = true;
    options.placement = c.placement;
    // With no script the source answers 0, which picks the only word in the list and then 'a' for
    // each letter.
    ScriptedSource source;
    const auto rows = RunAll(options, {c.word}, source);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, c.expected);
}

// In the UTF-8 row the word takes six bytes but three characters, so length 5 leaves room for
// "aa"; counted in bytes, the word would already be too long and nothing would follow it. The
// empty word leaves the full length to the generated part.
INSTANTIATE_TEST_SUITE_P(
    PrefixSuffixAndLongWords, WordPlacementTest,
    ::testing::Values(
        WordCase{"Word", WordPlacement::Prefix, CaseMode::Random, 10, "WordaAaAaA"},
        WordCase{"Word", WordPlacement::Suffix, CaseMode::Random, 10, "aAaAaAWord"},
        // Case mode never touches the word.
        WordCase{"MiXeD", WordPlacement::Prefix, CaseMode::Upper, 7, "MiXeDAA"},
        WordCase{"MiXeD", WordPlacement::Suffix, CaseMode::Lower, 7, "aaMiXeD"},
        // As long as, or longer than, the length: the word alone.
        WordCase{"exactlyten", WordPlacement::Prefix, CaseMode::Random, 10, "exactlyten"},
        WordCase{"twelve chars", WordPlacement::Suffix, CaseMode::Random, 10, "twelve chars"},
        // Length counts characters, not bytes: "äöü" is three.
        WordCase{"\xC3\xA4\xC3\xB6\xC3\xBC", WordPlacement::Prefix, CaseMode::Lower, 5,
                 "\xC3\xA4\xC3\xB6\xC3\xBC"
                 "aa"},
        WordCase{"", WordPlacement::Suffix, CaseMode::Upper, 3, "AAA"}));

TEST(GeneratorTest, DrawsTheWordFirstThenOneDrawPerCharacter) {
    PasswordOptions options = RunOptions(ContentType::Numeric, CaseMode::Random, 4, 2);
    options.useDictionary = true;
    options.placement = WordPlacement::Suffix;
    // First row: 2 picks "ccc" and 4 picks '5'. Second row: 0 picks "a", then 6, 1 and 8 pick '7',
    // '2' and '9'. The word is drawn first even as a suffix, because its length decides how many
    // characters are still needed.
    ScriptedSource source({2, 4, 0, 6, 1, 8});
    const auto rows = RunAll(options, {"a", "bb", "ccc"}, source);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "5ccc");
    EXPECT_EQ(rows[1].text, "729a");
    EXPECT_THAT(source.bounds, ElementsAre(3u, 10u, 3u, 10u, 10u, 10u));
}

TEST(GeneratorTest, EmptyDictionaryStopsBeforeTheFirstRow) {
    PasswordOptions options = RunOptions(ContentType::All, CaseMode::Random, 10, 5);
    options.useDictionary = true;
    ScriptedSource source;
    // Counted outside the try block so that it can still be checked after the exception, which
    // must come before the callback has run once.
    int rowsSeen = 0;
    try {
        Generate(
            options, {}, [&](GeneratedPassword&&) { ++rowsSeen; }, source);
        FAIL() << "expected a list index error";
    } catch (const ListIndexError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (0)");
    }
    EXPECT_EQ(rowsSeen, 0);
}

// Two rows of two digits make four draws with bound 10; a word draw would show up as a bound of 2.
TEST(GeneratorTest, WordsAreIgnoredWithoutUseDictionary) {
    ScriptedSource source;
    const auto rows =
        RunAll(RunOptions(ContentType::Numeric, CaseMode::Random, 2, 2), {"kiwi", "lime"}, source);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "11");
    EXPECT_EQ(rows[1].text, "11");
    EXPECT_THAT(source.bounds, ElementsAre(10u, 10u, 10u, 10u)) << "no word is drawn";
}

// The repeated "y" counts twice: the bound is 3, so a word listed more often is also picked more
// often.
TEST(GeneratorTest, PickDictionaryWordUsesTheDrawnPosition) {
    ScriptedSource source({1});
    EXPECT_EQ(PickDictionaryWord({"x", "y", "y"}, source), "y");
    EXPECT_THAT(source.bounds, ElementsAre(3u));
}

TEST(RandomSourceTest, SystemSourceStaysInRangeAndReachesEveryValue) {
    SystemRandomSource source;
    // Bounds 0 and 1 leave no choice, and both must give 0; for 0 there is no valid value below
    // the bound.
    EXPECT_EQ(source.Draw(0), 0u);
    EXPECT_EQ(source.Draw(1), 0u);
    std::set<std::uint32_t> seen;
    // 20 000 draws from 7 values: the chance one is never seen is below 1e-1300.
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t value = source.Draw(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomSourceTest, GeneratedCharactersComeOnlyFromTheirClasses) {
    std::string produced;
    PasswordOptions options = RunOptions(ContentType::All, CaseMode::Random, 99, 200);
    // Called without a source, so Generate falls back on its default one.
    Generate(options, {}, [&](GeneratedPassword&& row) { produced += row.text; });
    // The capitals are added by hand because kLetters holds the lower-case letters only.
    const std::string allowed = std::string(kLetters) + "ABCDEFGHIJKLMNOPQRSTUVWXYZ" +
                                std::string(kDigits) + std::string(kSpecials);
    EXPECT_EQ(produced.size(), 99u * 200u);
    EXPECT_EQ(produced.find_first_not_of(allowed), std::string::npos);
}

TEST(RandomSourceTest, UnbiasedBelowRejectsTheShortBandAndRedraws) {
    // n = 3: 2^32 mod 3 = 1, so only a raw word whose low product half is 0 is rejected.
    std::vector<std::uint32_t> words{0u, 0xFFFFFFFFu};
    std::size_t next = 0;
    // The word 0 gives product 0 and is rejected. 0xFFFFFFFF times 3 is 0x2FFFFFFFD: its low half
    // is accepted and its high half, 2, is the result. A third draw would read past the end of
    // words.
    const std::uint32_t value = UnbiasedBelow(3, [&] { return words[next++]; });
    EXPECT_EQ(next, 2u);
    EXPECT_EQ(value, 2u);
}

} // namespace
} // namespace zorvane
