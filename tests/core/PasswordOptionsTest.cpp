// The options that narrow the character sets and join several words:
// the sets they make, the passwords drawn from them, the classes they can
// leave empty, their strength figures and their memory bound.

#include "core/Errors.h"
#include "core/Generator.h"
#include "core/Strength.h"
#include "core/untGenLib.h"
#include "tests/support/RunOptions.h"
#include "tests/support/ScriptedSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using namespace test; // the run options, cases and scripted draws shared by the option tests
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The refusal that names an empty class.
RunRefusal RefusalOfEmpty(CharClass charClass) {
    // Letters leaves the switch for the return after it, so the function gives a value on every
    // path, and a charClass outside the three named cases also ends in NoLettersLeft.
    switch (charClass) {
    case CharClass::Letters:
        break;
    case CharClass::Digits:
        return RunRefusal::NoDigitsLeft;
    case CharClass::Specials:
        return RunRefusal::NoSpecialsLeft;
    }
    return RunRefusal::NoLettersLeft;
}

// This and the helpers below take the options by value, change the copy and return it. kDefaults
// therefore stays as it is, and calls can be nested, as in
// Excluding(WithSpecials(NoLookAlikes(kDefaults), "{}[]"), "]L").
PasswordOptions NoLookAlikes(PasswordOptions options) {
    options.noLookAlikes = true;
    return options;
}

// The text replaces an earlier exclusion rather than adding to it, so of two nested calls the
// outer one wins. The look-alike option is a field of its own and survives this call.
PasswordOptions Excluding(PasswordOptions options, std::string exclude) {
    options.exclude = std::move(exclude);
    return options;
}

// An empty text is a real setting here: it leaves the specials class empty instead of falling back
// to kSpecials, which the EverythingOut and AllWithoutSpecials cases rely on.
PasswordOptions WithSpecials(PasswordOptions options, std::string specials) {
    options.specials = std::move(specials);
    return options;
}

// Turns the dictionary on whatever the count is, and passes the count on unclamped, so that a case
// can hand in 0 and see how the generator treats it.
PasswordOptions WithWords(PasswordOptions options, std::int32_t count, std::string separator,
                          WordPlacement placement = WordPlacement::Prefix) {
    options.useDictionary = true;
    options.wordCount = count;
    options.separator = std::move(separator);
    options.placement = placement;
    return options;
}

// The expected sets are compared as whole strings, so their order counts as well as their content.
// Letters are given in lower case, and digits follow kDigits, where 0 comes last: leaving out 9
// gives "123456780".
struct SetsCase {
    const char* name;
    PasswordOptions options;
    std::string letters;
    std::string digits;
    std::string specials;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SetsCase. Without it a failing case would be shown as the raw bytes of the struct rather than
// by its name.
void PrintTo(const SetsCase& c, std::ostream* os) {
    *os << c.name;
}

class CharacterSetsTest : public ::testing::TestWithParam<SetsCase> {};

TEST_P(CharacterSetsTest, LeaveOutWhatTheOptionsSay) {
    const SetsCase& c = GetParam();
    const CharacterSets sets = CharacterSetsFor(c.options);
    EXPECT_EQ(sets.letters, c.letters);
    EXPECT_EQ(sets.digits, c.digits);
    EXPECT_EQ(sets.specials, c.specials);
}

const PasswordOptions kDefaults;

// LookAlikes takes i, l and o from the 26 letters and 0 and 1 from the ten digits, which leaves 23
// and 8. SpecialsFiltered keeps the first place of a repeated character: of "~-a1 ~" and the rest,
// "~-_" remains. In SpecialsLessExcluded the typed L meets an l that is already out, so it changes
// nothing, while "]" leaves "{}[".
INSTANTIATE_TEST_SUITE_P(
    EachOptionAndTogether, CharacterSetsTest,
    ::testing::Values(SetsCase{"Defaults", kDefaults, std::string(kLetters), std::string(kDigits),
                               std::string(kSpecials)},
                      SetsCase{"LookAlikes", NoLookAlikes(kDefaults), "abcdefghjkmnpqrstuvwxyz",
                               "23456789", "!@#$&*%"},
                      // A letter in either case leaves out both; digits and specials as typed.
                      SetsCase{"ExcludeBothCases", Excluding(kDefaults, "Az9%"),
                               "bcdefghijklmnopqrstuvwxy", "123456780", "!@#$&*"},
                      // Non-ASCII bytes and blanks match no generated character.
                      SetsCase{"ExcludeNothingGenerated", Excluding(kDefaults, "\xC3\xA9 \t"),
                               std::string(kLetters), std::string(kDigits), std::string(kSpecials)},
                      // Letters, digits, blanks, controls, non-ASCII and repeats are not specials.
                      SetsCase{"SpecialsFiltered", WithSpecials(kDefaults, "~-a1 ~\x7F\xC3\xA9_-"),
                               std::string(kLetters), std::string(kDigits), "~-_"},
                      SetsCase{"SpecialsLessExcluded",
                               Excluding(WithSpecials(NoLookAlikes(kDefaults), "{}[]"), "]L"),
                               "abcdefghjkmnpqrstuvwxyz", "23456789", "{}["},
                      SetsCase{"EverythingOut",
                               Excluding(WithSpecials(kDefaults, ""),
                                         "0123456789abcdefghijklmnopqrstuvwxyz"),
                               "", "", ""}));

// A plain TEST may share its name with the TEST_P fixture above, because instantiated suites are
// registered with their prefix, as EachOptionAndTogether/CharacterSetsTest.
TEST(CharacterSetsTest, AllowedSpecialsArePrintableAsciiOtherThanLettersDigitsAndBlank) {
    std::string allowed;
    // The counter is an int because a char could not reach 256 and the loop would not end. The
    // cast covers the byte values from 128 up too, which are negative where char is signed. Of the
    // 94 printable characters without the blank, 62 are letters and digits, so 32 must remain.
    for (int c = 0; c < 256; ++c) {
        if (IsAllowedSpecial(static_cast<char>(c))) {
            allowed.push_back(static_cast<char>(c));
        }
    }
    EXPECT_EQ(allowed, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
}

TEST_P(OptionDrawTest, DrawsFromTheNarrowedSetsAndJoinsTheWords) {
    const DrawCase& c = GetParam();
    // The source answers with the scripted draws in order and with 0 once they run out, so a case
    // with an empty script gets the first character of each set. It also records the bound of each
    // draw.
    ScriptedSource source(c.draws);
    const auto texts = RunTexts(c.options, c.words, source);
    // The size has to be asserted, not just expected, because the next line reads the first
    // element.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], c.expected);
    // The bounds show what the text alone cannot: how large each set was, in which order the draws
    // were made, and that there was no extra one. A set that kept a left-out character could still
    // give the right text for low draws, but its bound would be too large.
    EXPECT_THAT(source.bounds, ElementsAreArray(c.bounds));
}

// In LookAlikesAll the pattern is digit, special, letter. Draw 7 of "23456789" is 9, draw 6 of
// "!@#$&*%" is %, and draw 22 of the 23 letters is z; the zeros that follow give 2, ! and a
// capital A, since letters alternate in case under Random. In ThreeWordsPrefix the phrase
// "lo1-oil-ill" takes 11 of the 14 characters, so three draws are left for the body.
INSTANTIATE_TEST_SUITE_P(
    EachOptionTypeAndPlacement, OptionDrawTest,
    ::testing::Values(
        DrawCase{"LookAlikesAll",
                 NoLookAlikes(RunOptions(ContentType::All, CaseMode::Random, 6)),
                 {},
                 {7, 6, 22},
                 "9%z2!A",
                 {8, 7, 23, 8, 7, 23}},
        // The ninth letter left is j: no i stands before it.
        DrawCase{"LookAlikesUpper",
                 NoLookAlikes(RunOptions(ContentType::Alphabets, CaseMode::Upper, 3)),
                 {},
                 {8, 9, 10},
                 "JKM",
                 {23, 23, 23}},
        DrawCase{"LookAlikesLowerAlphaNumeric",
                 NoLookAlikes(RunOptions(ContentType::AlphaNumeric, CaseMode::Lower, 4)),
                 {},
                 {0, 8, 7, 10},
                 "2j9m",
                 {8, 23, 8, 23}},
        DrawCase{"LookAlikesNumericUpper",
                 NoLookAlikes(RunOptions(ContentType::Numeric, CaseMode::Upper, 3)),
                 {},
                 {},
                 "222",
                 {8, 8, 8}},
        DrawCase{"ExcludedCapitalsLeaveOutBothCases",
                 Excluding(RunOptions(ContentType::Alphabets, CaseMode::Random, 4), "ABC"),
                 {},
                 {},
                 "dDdD",
                 {23, 23, 23, 23}},
        DrawCase{"CustomSpecials",
                 WithSpecials(RunOptions(ContentType::AlphaSpecial, CaseMode::Random, 4), "-_"),
                 {},
                 {1, 0, 0, 0},
                 "_a-A",
                 {2, 26, 2, 26}},
        DrawCase{"OneSpecialLeft",
                 Excluding(RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 3), "!@#$&*"),
                 {},
                 {},
                 "%%%",
                 {1, 1, 1}},
        // Words are drawn first, in order, and are never narrowed.
        DrawCase{"ThreeWordsPrefix",
                 NoLookAlikes(WithWords(RunOptions(ContentType::All, CaseMode::Random, 14), 3, "-")),
                 {"oil", "ill", "lo1"},
                 {2, 0, 1},
                 "lo1-oil-ill2!a",
                 {3, 3, 3, 8, 7, 23}},
        DrawCase{"ThreeWordsSuffix",
                 WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 14), 3, "-",
                           WordPlacement::Suffix),
                 kAnimals,
                 {1, 1, 0},
                 "aAadog-dog-cat",
                 {3, 3, 3, 26, 26, 26}},
        DrawCase{"EmptySeparator",
                 WithWords(RunOptions(ContentType::Numeric, CaseMode::Random, 8), 2, ""),
                 kAnimals,
                 {2, 0},
                 "emucat11",
                 {3, 3, 10, 10}},
        // A separator counts its characters, not its bytes: " · " is three.
        DrawCase{"WideSeparator",
                 WithWords(RunOptions(ContentType::Numeric, CaseMode::Random, 10), 2,
                           " \xC2\xB7 ", WordPlacement::Suffix),
                 kAnimals,
                 {0, 1},
                 "1cat \xC2\xB7 dog",
                 {3, 3, 10}},
        // A phrase as long as the length, or longer, stands alone.
        DrawCase{"PhraseFillsTheLength",
                 WithWords(RunOptions(ContentType::All, CaseMode::Random, 7), 2, "+"),
                 kAnimals,
                 {0, 0},
                 "cat+cat",
                 {3, 3}},
        DrawCase{"PhraseLongerThanTheLength",
                 WithWords(RunOptions(ContentType::All, CaseMode::Random, 5), 3, "--",
                           WordPlacement::Suffix),
                 kAnimals,
                 {0, 1, 2},
                 "cat--dog--emu",
                 {3, 3, 3}},
        // One word, or a count below one, is the one word of before, separator unused.
        DrawCase{"OneWord",
                 WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 5), 1, "-"),
                 kAnimals,
                 {1},
                 "dogaA",
                 {3, 26, 26}},
        DrawCase{"NoWordCountBelowOne",
                 WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 5), 0, "-"),
                 kAnimals,
                 {1},
                 "dogaA",
                 {3, 26, 26}},
        // Without Use Dictionary the word count draws nothing.
        DrawCase{"WordCountWithoutDictionary",
                 [] {
                     // A call in place, because the case needs one expression and the helper has
                     // to be partly undone afterwards.
                     PasswordOptions options = WithWords(
                         RunOptions(ContentType::Numeric, CaseMode::Random, 2), 4, "-");
                     // Has to follow WithWords, which sets the flag. The count of 4 and the
                     // separator stay in the options, so the expected bounds of 10 and 10 prove
                     // that they are ignored.
                     options.useDictionary = false;
                     return options;
                 }(),
                 kAnimals,
                 {},
                 "11",
                 {10, 10}}));

PasswordOptions Mixed(PasswordOptions options) {
    options.mixed = true;
    return options;
}

// With a single word there is nothing to join, so the "-" must not show up in the result:
// WordPrefixed expects "doga!".
PasswordOptions WithWord(PasswordOptions options, WordPlacement placement) {
    return WithWords(std::move(options), 1, "-", placement);
}

// A second instantiation of the same tests needs a prefix of its own. With random case the
// alphabet runs a to z (0 to 25), A to Z (26 to 51), digits (52 to 61) and specials (62 to 68), 69
// in all, so the draws 52, 26, 62, 0, 61 give "1A!a0". Both cases count as one class, which is why
// "BC%2" is accepted without a small letter. In AlphaNumericNarrowed the draws 21 and 1 give "yb",
// which has no digit, so 1 and 29 are drawn next and give "b9".
INSTANTIATE_TEST_SUITE_P(
    MixedTypesCasesExclusionsAndWords, OptionDrawTest,
    ::testing::Values(
        // Mixed: every generated character is one draw below the alphabet's
        // size, and a part that misses a class is drawn again whole. Each
        // letter's case is its own draw: two capitals may follow each other.
        DrawCase{"AllRandom",
                 Mixed(RunOptions(ContentType::All, CaseMode::Random, 5)),
                 {},
                 {52, 26, 62, 0, 61},
                 "1A!a0",
                 {69, 69, 69, 69, 69}},
        DrawCase{"AllRandomSameCaseTwice",
                 Mixed(RunOptions(ContentType::All, CaseMode::Random, 4)),
                 {},
                 {27, 28, 68, 53},
                 "BC%2",
                 {69, 69, 69, 69}},
        // "abc" has no digit or special, "a1c" no special: drawn again whole.
        DrawCase{"AllLowerRedrawn",
                 Mixed(RunOptions(ContentType::All, CaseMode::Lower, 3)),
                 {},
                 {0, 1, 2, 0, 26, 2, 42, 35, 25},
                 "%0z",
                 {43, 43, 43, 43, 43, 43, 43, 43, 43}},
        DrawCase{"AlphabetsUpper",
                 Mixed(RunOptions(ContentType::Alphabets, CaseMode::Upper, 2)),
                 {},
                 {0, 25},
                 "AZ",
                 {26, 26}},
        DrawCase{"NumericOne",
                 Mixed(RunOptions(ContentType::Numeric, CaseMode::Random, 3)),
                 {},
                 {9, 0, 5},
                 "016",
                 {10, 10, 10}},
        // Look-alikes and a typed letter out: 22 letters and 8 digits.
        DrawCase{"AlphaNumericNarrowed",
                 Mixed(Excluding(
                     NoLookAlikes(RunOptions(ContentType::AlphaNumeric, CaseMode::Lower, 2)), "Z")),
                 {},
                 {21, 1, 1, 29},
                 "b9",
                 {30, 30, 30, 30}},
        DrawCase{"SpecialsTyped",
                 Mixed(WithSpecials(RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 3),
                                    "~^")),
                 {},
                 {1, 0, 1},
                 "^~^",
                 {2, 2, 2}},
        // The word is drawn first; the generated part follows it.
        DrawCase{"WordPrefixed",
                 WithWord(Mixed(RunOptions(ContentType::AlphaSpecial, CaseMode::Lower, 5)),
                          WordPlacement::Prefix),
                 kAnimals,
                 {1, 0, 26},
                 "doga!",
                 {3, 33, 33}},
        DrawCase{"WordSuffixed",
                 WithWord(Mixed(RunOptions(ContentType::AlphaSpecial, CaseMode::Lower, 5)),
                          WordPlacement::Suffix),
                 kAnimals,
                 {2, 26, 26, 26, 0},
                 "!aemu",
                 {3, 33, 33, 33, 33}},
        // A word that leaves one character: too few for both classes, drawn
        // once from the whole alphabet.
        DrawCase{"WordLeavesTooFew",
                 WithWord(Mixed(RunOptions(ContentType::AlphaSpecial, CaseMode::Lower, 4)),
                          WordPlacement::Prefix),
                 kAnimals,
                 {0, 3},
                 "catd",
                 {3, 33}}));

TEST_P(EmptyClassTest, IsFoundBeforeAnyDrawAndLeavesNoFigure) {
    const EmptyClassCase& c = GetParam();
    EXPECT_EQ(EmptyNeededClass(c.options), c.empty);
    PasswordOptions options = c.options;
    // More than one row is asked for, so the refusal is shown to hold for a whole run, and the
    // other branch can check that the full number of rows arrives.
    options.quantity = 3;
    ScriptedSource source;
    std::vector<std::string> texts;
    if (c.empty) {
        // The exception is caught by hand rather than with EXPECT_THROW because the refusal it
        // carries is compared with the class that the case names.
        try {
            texts = RunTexts(options, kAnimals, source);
            // Reached only when RunTexts returns without throwing. FAIL also leaves the test
            // function, so the checks after the catch are not run in that case.
            FAIL() << "expected an empty class error";
        } catch (const RunRefusedError& error) {
            EXPECT_EQ(error.Refusal(), RefusalOfEmpty(*c.empty));
        }
        EXPECT_TRUE(texts.empty());
        // A recorded bound would mean that random draws were spent before the class was found
        // empty.
        EXPECT_TRUE(source.bounds.empty());
        // The strength function reports the same condition as an empty optional, not as a figure
        // of 0, which stands for a password that is certain, as in the OneSpecial case below.
        EXPECT_FALSE(PasswordStrengthBits(options, kAnimals).has_value());
    } else {
        EXPECT_EQ(RunTexts(options, kAnimals, source).size(), 3u);
        EXPECT_TRUE(PasswordStrengthBits(options, kAnimals).has_value());
    }
}

const std::string kAllDigits = "0123456789";
// Written in capitals, while the generator's letter set is in lower case, so the cases that
// exclude it also depend on letters being matched in either case.
const std::string kAllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// In WordFillsTheLength the animals have three letters and the length is 3, so no digit would be
// drawn, yet the run must be refused. In NumericWithOneDigitLeft the exclusion takes 2 to 8 and
// the look-alikes take 0 and 1, so 9 alone remains and that is enough.
INSTANTIATE_TEST_SUITE_P(
    ByType, EmptyClassTest,
    ::testing::Values(
        EmptyClassCase{"NumericWithoutDigits",
                       Excluding(RunOptions(ContentType::Numeric, CaseMode::Random, 5), kAllDigits),
                       CharClass::Digits},
        EmptyClassCase{"AllWithoutSpecials",
                       WithSpecials(RunOptions(ContentType::All, CaseMode::Random, 5), ""),
                       CharClass::Specials},
        EmptyClassCase{"SpecialsAllExcluded",
                       Excluding(RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 5),
                                 std::string(kSpecials)),
                       CharClass::Specials},
        EmptyClassCase{
            "AlphabetsWithoutLetters",
            Excluding(RunOptions(ContentType::Alphabets, CaseMode::Random, 5), kAllLetters),
            CharClass::Letters},
        // Letters are reported first when several classes are empty.
        EmptyClassCase{"AlphaNumericWithoutEither",
                       Excluding(RunOptions(ContentType::AlphaNumeric, CaseMode::Random, 5),
                                 kAllDigits + kAllLetters),
                       CharClass::Letters},
        // The type alone decides: a word that fills the length still needs the class.
        EmptyClassCase{
            "WordFillsTheLength",
            Excluding(WithWords(RunOptions(ContentType::Numeric, CaseMode::Random, 3), 1, ""),
                      kAllDigits),
            CharClass::Digits},
        // A class the type never draws from may be empty.
        EmptyClassCase{
            "AlphabetsWithoutSpecialsOrDigits",
            Excluding(WithSpecials(RunOptions(ContentType::Alphabets, CaseMode::Random, 5), ""),
                      kAllDigits),
            std::nullopt},
        EmptyClassCase{"NumericWithOneDigitLeft",
                       NoLookAlikes(Excluding(RunOptions(ContentType::Numeric, CaseMode::Random, 5),
                                              "2345678")),
                       std::nullopt}));

// The texts are compared character by character, including the blank before the exclamation mark.
// EXPECT_STREQ is needed because what() returns a pointer, and the temporary error lives until the
// comparison is done.
TEST(EmptyClassTest, ErrorNamesTheClassInItsMessage) {
    EXPECT_STREQ(RunRefusedError(RunRefusal::NoDigitsLeft).what(),
                 "No characters are left for digits !");
    EXPECT_STREQ(RunRefusedError(RunRefusal::NoLettersLeft).what(),
                 "No characters are left for letters !");
    EXPECT_STREQ(RunRefusedError(RunRefusal::NoSpecialsLeft).what(),
                 "No characters are left for special characters !");
}

TEST_P(OptionStrengthTest, CountsEveryChoiceExactly) {
    const StrengthCase& c = GetParam();
    // The expected figures are whole bits, rounded down: 24.80 is 24. An empty result does not
    // equal a number, so options that are wrongly refused fail here too.
    EXPECT_EQ(PasswordStrengthBits(c.options, c.words), c.bits);
}

// RepeatedWordTwice has two words of one character and one digit: 2 x 1 + 3.32 = 5.32, so 5. The
// word's share rests on the likeliest word, not on the number of different words; with log2 3 =
// 1.58 for each of the two words the sum would be 6.49 and the figure 6.
INSTANTIATE_TEST_SUITE_P(
    EachOption, OptionStrengthTest,
    ::testing::Values(
        // 10 x (log2 8 + log2 7 + log2 23) = 30 + 28.07 + 45.24 = 103.31
        StrengthCase{"LookAlikesAll30",
                     NoLookAlikes(RunOptions(ContentType::All, CaseMode::Random, 30)),
                     {},
                     103},
        // 16 letters left out leave 10: 10 x log2 10 = 33.22
        StrengthCase{
            "TenLettersLeft",
            Excluding(RunOptions(ContentType::Alphabets, CaseMode::Random, 10), "ABCDEFGHIJKLMNOP"),
            {},
            33},
        // One special: every character is certain.
        StrengthCase{
            "OneSpecial",
            WithSpecials(RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 10), "-"),
            {},
            0},
        // 32 specials: 10 x 5 = 50
        StrengthCase{"AllAllowedSpecials",
                     WithSpecials(RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 10),
                                  "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"),
                     {},
                     50},
        // Three words of 8: 3 x 3 = 9; "one-two-six" fills the length.
        StrengthCase{"ThreeWordsFillTheLength",
                     WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 10), 3, "-"),
                     kEightWords, 9},
        // Two words of 8, no separator: 2 x 3 + 4 letters x 4.70 = 24.80
        StrengthCase{"TwoWordsAndLetters",
                     WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 10), 2, ""),
                     kEightWords, 24},
        // The separator takes its characters from the length: 2 x 3 + 1 x 4.70 = 10.70
        StrengthCase{"SeparatorCounted",
                     WithWords(RunOptions(ContentType::Alphabets, CaseMode::Random, 10), 2, " - "),
                     kEightWords, 10},
        // "a" is drawn half the time: each of two words adds log2(4 / 2) = 1
        StrengthCase{"RepeatedWordTwice",
                     WithWords(RunOptions(ContentType::Numeric, CaseMode::Random, 3), 2, ""),
                     {"a", "a", "b", "c"},
                     5}));

TEST(RunListSizeBoundTest, CountsEveryWordAndSeparator) {
    PasswordOptions options =
        WithWords(RunOptions(ContentType::All, CaseMode::Random, 10), 3, "--");
    // The bound for one word below is taken with the quantity that RunOptions sets, one row, so
    // the factor 2 in the comparison comes from this line. The 14 extra bytes per row are 2 x (5 +
    // 2).
    options.quantity = 2;
    const std::uint64_t oneWord =
        RunListSizeBound(WithWords(RunOptions(ContentType::All, CaseMode::Random, 10), 1, "--"), 5);
    // Per row: two more words of 5 bytes and two separators of 2.
    EXPECT_EQ(RunListSizeBound(options, 5), 2 * (oneWord + 14));
    // The largest count times the largest word size does not fit in 64 bits. The bound has to stop
    // at UINT64_MAX, because a product that wrapped round could come out small and pass a memory
    // limit.
    options.wordCount = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(RunListSizeBound(options, SIZE_MAX), UINT64_MAX);
}

// Many random settings: the body never holds a left-out character, every
// position holds a character of its class in its case, and the phrase is
// made of dictionary words joined by the separator.
TEST(OptionPropertyTest, NoExcludedCharacterAndEveryPositionInItsClass) {
    // The fixed seed repeats the settings from one execution to the next. The passwords are not
    // drawn from this engine, so they may differ between executions with the same settings.
    std::mt19937 settingsDraw(20261215);
    std::string printable;
    for (char c = 0x21; c < 0x7F; ++c) {
        printable.push_back(c);
    }
    // The equal word size lets the checks below find each word by arithmetic alone. "Lime" and
    // "p%a1" hold a capital, a special and a digit, so they also show that words are taken as they
    // are, whatever the options exclude.
    const WordList words{"kiwi", "plum", "Lime", "p%a1"}; // four characters each
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(settingsDraw); };
    // Keeps each character with probability p, independently and in order, so the result can be
    // empty. Each call advances the shared engine once per character; adding or moving a setting
    // therefore changes the settings of the runs that follow.
    auto pick = [&](std::string_view from, double p) {
        std::string picked;
        for (const char c : from) {
            if (chance(p)) {
                picked.push_back(c);
            }
        }
        return picked;
    };
    int runsChecked = 0;
    for (int run = 0; run < 2000; ++run) {
        PasswordOptions options;
        options.quantity = 5;
        options.length = std::uniform_int_distribution<std::int32_t>(0, 40)(settingsDraw);
        // The upper ends 5 and 2 here and for the case mode have to follow the enums: a value
        // added at the end of either would not be drawn until the range grows.
        options.contentType =
            static_cast<ContentType>(std::uniform_int_distribution(0, 5)(settingsDraw));
        options.caseMode = static_cast<CaseMode>(std::uniform_int_distribution(0, 2)(settingsDraw));
        options.noLookAlikes = chance(0.5);
        // A low and a high rate give runs with nearly full sets as well as runs with nearly empty
        // ones. A letter goes when either of its cases is picked, so at 0.7 it is left out with a
        // probability of 1 - 0.3 x 0.3 = 0.91.
        options.exclude = pick(printable, chance(0.5) ? 0.1 : 0.7);
        options.specials = chance(0.3) ? std::string(kSpecials) : pick(printable, 0.3);
        options.useDictionary = chance(0.4);
        options.wordCount = std::uniform_int_distribution<std::int32_t>(1, 4)(settingsDraw);
        // These characters are one byte each, so size() below serves both as the byte count and as
        // the character count of the separator. It can also come out empty.
        options.separator = pick("-_ .", 0.4);
        options.placement = chance(0.5) ? WordPlacement::Prefix : WordPlacement::Suffix;

        // A refused run has no rows to check, so the test only confirms that Generate agrees with
        // EmptyNeededClass and goes on to the next settings.
        if (EmptyNeededClass(options)) {
            EXPECT_THROW(Generate(options, words, [](GeneratedPassword&&) {}), RunRefusedError);
            continue;
        }
        ++runsChecked;
        const CharacterSets sets = CharacterSetsFor(options);
        const ClassPattern classes(options.contentType, sets);
        // A letter left out in either case is left out in both.
        std::string excluded = options.exclude + (options.noLookAlikes ? "01ilo" : "");
        // Folded to lower case once, because the check below folds each character of the body
        // before it searches.
        std::transform(excluded.begin(), excluded.end(), excluded.begin(), AsciiLower);
        std::vector<GeneratedPassword> rows;
        Generate(options, words, [&](GeneratedPassword&& row) { rows.push_back(std::move(row)); });
        ASSERT_EQ(rows.size(), 5u);
        const std::size_t wordCount =
            options.useDictionary ? static_cast<std::size_t>(options.wordCount) : 0;
        // The test for zero keeps wordCount - 1 from wrapping round as an unsigned number. Three
        // words with the separator "-." take 4 x 3 + 2 x 2 = 16 characters.
        const std::size_t phraseSize =
            wordCount == 0 ? 0 : 4 * wordCount + (wordCount - 1) * options.separator.size();
        // The subtraction is done in signed numbers because the phrase may be longer than the
        // length: with a phrase of 16, a length of 20 leaves 4 characters, and a length of 10
        // gives -6, which becomes 0.
        const std::size_t bodySize = static_cast<std::size_t>(
            std::max<std::int64_t>(0, options.length - static_cast<std::int64_t>(phraseSize)));
        for (const auto& row : rows) {
            // Asserted, because the cuts below rely on it: substr throws when its start lies past
            // the end of the text.
            ASSERT_EQ(row.text.size(), phraseSize + bodySize);
            const std::size_t bodyStart =
                options.placement == WordPlacement::Prefix ? phraseSize : 0;
            const std::string body = row.text.substr(bodyStart, bodySize);
            const std::string phrase = row.text.substr(
                options.placement == WordPlacement::Prefix ? 0 : bodySize, phraseSize);
            for (std::size_t at = 0; at < wordCount; ++at) {
                const std::string word = phrase.substr(at * (4 + options.separator.size()), 4);
                EXPECT_NE(std::find(words.begin(), words.end(), word), words.end());
                // The first word has no separator before it. With "-." the second word starts at 6
                // and its separator at 4, right behind the first word.
                if (at > 0) {
                    EXPECT_EQ(phrase.substr(at * (4 + options.separator.size()) -
                                                options.separator.size(),
                                            options.separator.size()),
                              options.separator);
                }
            }
            int lettersSeen = 0;
            for (std::size_t at = 0; at < body.size(); ++at) {
                const char c = body[at];
                const CharClass charClass = classes[at].charClass;
                SCOPED_TRACE(testing::Message() << "position " << at << " of \"" << body << '"');
                // This check uses the exclusions as worked out in this test, the next one the sets
                // from CharacterSetsFor. If that function forgot an exclusion, the next check
                // would still pass and this one would fail.
                EXPECT_EQ(excluded.find(AsciiLower(c)), std::string::npos);
                EXPECT_NE(sets.Of(charClass).find(AsciiLower(c)), std::string::npos);
                if (charClass == CharClass::Letters) {
                    ++lettersSeen;
                    const bool lower = c >= 'a' && c <= 'z';
                    // Under Random the case alternates over the letters of a row, not over its
                    // positions: the first, third and fifth letters are small, the others capital,
                    // and the count starts again with each row. Under Upper the expression is
                    // false for all letters. The rule does not carry over to mixed passwords,
                    // where "BC%2" is a valid result.
                    const bool expectLower =
                        options.caseMode == CaseMode::Lower ||
                        (options.caseMode == CaseMode::Random && lettersSeen % 2 == 1);
                    EXPECT_EQ(lower, expectLower);
                }
            }
        }
    }
    // The settings are drawn so that most runs can make passwords.
    EXPECT_GT(runsChecked, 500);
}

} // namespace
} // namespace zorvane
