// The passphrase options: where the words come from, words alone, capitals
// and the digit after a word; the passwords they make draw for draw, the
// classes they need, their strength figures and their memory bound.

#include "core/BuiltInWords.h"
#include "core/Errors.h"
#include "core/Generator.h"
#include "core/Strength.h"
#include "tests/support/RunOptions.h"
#include "tests/support/ScriptedSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using namespace test; // the run options, cases and scripted draws shared by the option tests
using ::testing::ElementsAreArray;

// The settings one case varies, with defaults that spell the plainest passphrase: a single
// dictionary word ahead of the characters. The cases fill it with designated initialisers, which
// C++ accepts only in declaration order, so moving a field here breaks every case that names it
// out of turn.
struct Passphrase {
    // The exclusion cases below leave this at 1, so their digit has just one place to go.
    std::int32_t words = 1;
    // Stands between words only, never between the words and the drawn characters: with "-" and
    // two letters in front, the suffix case expects "aACat-Emu5", not "aA-Cat-Emu5".
    std::string separator = "-";
    bool wordsOnly = false;
    // Costs no draw and no length, so switching it on must leave a case's bounds as they were.
    bool capitalise = false;
    // Costs two draws, first the word it follows and then the digit itself, both made after the
    // last word is drawn.
    bool digit = false;
    WordSource source = WordSource::Dictionary;
    // Changes where the words stand but not the order of the draws: words are drawn first even
    // when the characters end up in front of them.
    WordPlacement placement = WordPlacement::Prefix;
};

// Works on its own copy of the options and overwrites each passphrase setting, while content type,
// case mode, length and quantity stay as the caller gave them. Since it sets the dictionary switch
// itself, a case that wants the switch off has to clear it after this call.
PasswordOptions WithPassphrase(PasswordOptions options, const Passphrase& phrase) {
    options.useDictionary = true;
    options.wordCount = phrase.words;
    options.separator = phrase.separator;
    options.wordsOnly = phrase.wordsOnly;
    options.capitalise = phrase.capitalise;
    options.wordDigit = phrase.digit;
    options.wordSource = phrase.source;
    options.placement = phrase.placement;
    return options;
}

// Replaces the exclusion string instead of adding to it, so a second call would drop what the
// first one left out.
PasswordOptions Without(PasswordOptions options, std::string exclude) {
    options.exclude = std::move(exclude);
    return options;
}

// Each case gives its options, word list, scripted draws, the expected text and the bounds the
// draws must be asked with. A script may be shorter than its bounds, and the draws past its end
// act as 0. Digits are picked in the order 1 to 9, then 0, so draw 7 gives "8" and draw 9 gives
// "0". In DigitCountsInTheLength, "cat-dog" takes 7 of the 10 characters and the digit 1, which
// leaves two: place 0 and digit 0 make "cat1-dog", and two unscripted draws add "11".
INSTANTIATE_TEST_SUITE_P(
    PassphraseOptionsAndTogether, OptionDrawTest,
    ::testing::Values(
        // Length plays no part: no character is drawn after the words.
        DrawCase{"WordsOnly",
                 WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 30),
                                {.words = 2, .wordsOnly = true}),
                 kAnimals,
                 {1, 2},
                 "dog-emu",
                 {3, 3}},
        // Even a length shorter than the words is no matter.
        DrawCase{"WordsOnlyLengthZero",
                 WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 0),
                                {.words = 1, .wordsOnly = true}),
                 kAnimals,
                 {0},
                 "cat",
                 {3}},
        DrawCase{"CapitaliseWithCharacters",
                 WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 8),
                                {.words = 2, .separator = "", .capitalise = true}),
                 kAnimals,
                 {0, 1},
                 "CatDogaA",
                 {3, 3, 26, 26}},
        // A word that starts with anything but an ASCII letter stays as it is.
        DrawCase{
            "CapitaliseLeavesOtherFirstCharacters",
            WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 0),
                           {.words = 3, .separator = " ", .wordsOnly = true, .capitalise = true}),
            {"1ab", "\xC3\xA9t\xC3\xA9", "zed"},
            {0, 1, 2},
            "1ab \xC3\xA9t\xC3\xA9 Zed",
            {3, 3, 3}},
        // After the words: which word (of 3), then which digit (of 10).
        DrawCase{"DigitAfterTheSecondWord",
                 WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 0),
                                {.words = 3, .wordsOnly = true, .digit = true}),
                 kAnimals,
                 {2, 0, 1, 1, 7},
                 "emu-cat8-dog",
                 {3, 3, 3, 3, 10}},
        // The digit takes one character of the length.
        DrawCase{"DigitCountsInTheLength",
                 WithPassphrase(RunOptions(ContentType::Numeric, CaseMode::Random, 10),
                                {.words = 2, .digit = true}),
                 kAnimals,
                 {0, 1, 0, 0},
                 "cat1-dog11",
                 {3, 3, 2, 10, 10, 10}},
        // The digit comes from the digits the exclusions leave.
        DrawCase{"DigitWithoutLookAlikes",
                 [] {
                     // Built in a lambda because the look-alike switch is no part of the
                     // passphrase settings and must be set on the finished options.
                     PasswordOptions options =
                         WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 0),
                                        {.words = 1, .wordsOnly = true, .digit = true});
                     // Leaves eight digits starting at 2, so digit draw 0 gives "2" where the full
                     // set would give "1". The place is still drawn with a single word, out of 1,
                     // which is why the script holds three draws.
                     options.noLookAlikes = true;
                     return options;
                 }(),
                 kAnimals,
                 {1, 0, 0},
                 "dog2",
                 {3, 1, 8}},
        DrawCase{"EveryOptionAsSuffix",
                 WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 10),
                                {.words = 2,
                                 .capitalise = true,
                                 .digit = true,
                                 .placement = WordPlacement::Suffix}),
                 kAnimals,
                 {0, 2, 1, 4},
                 "aACat-Emu5",
                 {3, 3, 2, 10, 26, 26}},
        DrawCase{
            "EveryOptionWordsOnly",
            WithPassphrase(RunOptions(ContentType::All, CaseMode::Upper, 10), {.words = 3,
                                                                               .separator = ".",
                                                                               .wordsOnly = true,
                                                                               .capitalise = true,
                                                                               .digit = true}),
            kAnimals,
            {1, 1, 2, 0, 9},
            "Dog0.Dog.Emu",
            {3, 3, 3, 3, 10}},
        // Without Use Dictionary the passphrase options draw and change nothing.
        DrawCase{"NothingWithoutTheDictionary",
                 [] {
                     PasswordOptions options =
                         WithPassphrase(RunOptions(ContentType::Numeric, CaseMode::Random, 3),
                                        {.words = 4,
                                         .wordsOnly = true,
                                         .capitalise = true,
                                         .digit = true,
                                         .source = WordSource::BuiltIn});
                     // Must come after the helper, which turns the dictionary on. Then only the
                     // length counts: three numeric characters, three draws out of 10, and an
                     // empty script that makes each of them "1".
                     options.useDictionary = false;
                     return options;
                 }(),
                 kAnimals,
                 {},
                 "111",
                 {10, 10, 10}}));

// The built-in list replaces the dictionary, which is not read at all: even an
// empty one makes passphrases.
TEST(PassphraseDrawTest, BuiltInListTakesThePlaceOfTheDictionary) {
    const auto builtIn = BuiltInWords();
    // Draw bounds are 32-bit, so the size is narrowed once here and serves both the script and the
    // expected bounds.
    const auto count = static_cast<std::uint32_t>(builtIn.size());
    // First word, last word, place 1 (after the second word), then digit 3, which is "4". Taking
    // both ends of the list shows that the draw spans all of it.
    ScriptedSource source({0, count - 1, 1, 3});
    const PasswordOptions options = WithPassphrase(
        RunOptions(ContentType::Alphabets, CaseMode::Random, 0), {.words = 2,
                                                                  .wordsOnly = true,
                                                                  .capitalise = true,
                                                                  .digit = true,
                                                                  .source = WordSource::BuiltIn});
    const auto texts = RunTexts(options, WordList{}, source);
    std::string first(builtIn.front());
    std::string last(builtIn.back());
    // Shifts an ASCII lower-case letter to its capital, so this holds only while the first and
    // last built-in words begin with a to z.
    first[0] = static_cast<char>(first[0] - 'a' + 'A');
    last[0] = static_cast<char>(last[0] - 'a' + 'A');
    // Asserted, not merely expected, because the next line indexes the first text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], first + "-" + last + "4");
    // The digit is drawn out of 10 although the content type is letters only: its choice doesn't
    // depend on the type of the characters.
    EXPECT_THAT(source.bounds, ElementsAreArray({count, count, 2u, 10u}));
}

// The built-in list is no fallback: with the default source and no words to draw from, the run
// throws instead of switching lists.
TEST(PassphraseDrawTest, DictionarySourceWithoutWordsIsStillRefused) {
    ScriptedSource source;
    const PasswordOptions options =
        WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 0), {.words = 2});
    EXPECT_THROW(RunTexts(options, WordList{}, source), ListIndexError);
}

// Each case names the class the options need but the exclusions have emptied, or nullopt when
// nothing needed is empty. With words alone no letters are drawn, so only the digit option can ask
// for a class: leaving out all ten digits matters when it is on and is harmless when it is off,
// and a single digit left, here 9, is enough.
INSTANTIATE_TEST_SUITE_P(
    PassphraseDigitAndExclusions, EmptyClassTest,
    ::testing::Values(EmptyClassCase{"DigitWithEveryDigitLeftOut",
                                     Without(WithPassphrase(RunOptions(ContentType::Alphabets,
                                                                       CaseMode::Random, 0),
                                                            {.wordsOnly = true, .digit = true}),
                                             "0123456789"),
                                     CharClass::Digits},
                      EmptyClassCase{"NoDigitAskedFor",
                                     Without(WithPassphrase(RunOptions(ContentType::Alphabets,
                                                                       CaseMode::Random, 0),
                                                            {.wordsOnly = true}),
                                             "0123456789"),
                                     std::nullopt},
                      EmptyClassCase{"OneDigitLeft",
                                     Without(WithPassphrase(RunOptions(ContentType::Alphabets,
                                                                       CaseMode::Random, 0),
                                                            {.wordsOnly = true, .digit = true}),
                                             "012345678"),
                                     std::nullopt}));

// The expected figure is the sum of the bits rounded down, not to the nearest: 13.58 gives 13 and
// 24.42 gives 24. Letters fill whatever length remains after the longest word of the list, so a
// built-in word of 9 in a length of 10 leaves one letter, and 13.06 + 4.70 = 17.76 gives 17.
INSTANTIATE_TEST_SUITE_P(
    PassphraseOptionsAndTogether, OptionStrengthTest,
    ::testing::Values(
        // 2 x log2 8 = 6, however long the length.
        StrengthCase{"WordsOnlyIgnoresTheLength",
                     WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 30),
                                    {.words = 2, .wordsOnly = true}),
                     kEightWords, 6},
        // Capitals are the same on every draw: still 3 x 3 = 9.
        StrengthCase{"CapitaliseAddsNothing",
                     WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 30),
                                    {.words = 3, .wordsOnly = true, .capitalise = true}),
                     kEightWords, 9},
        // 2 x 3 + log2(10 digits x 2 places) = 6 + 4.32 = 10.32
        StrengthCase{"DigitAfterOneOfTwoWords",
                     WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 30),
                                    {.words = 2, .wordsOnly = true, .digit = true}),
                     kEightWords, 10},
        // 3 x 3 + log2(8 digits x 3 places) = 9 + 4.58 = 13.58
        StrengthCase{"DigitFromTheDigitsLeft",
                     Without(WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 0),
                                            {.words = 3, .wordsOnly = true, .digit = true}),
                             "01"),
                     kEightWords, 13},
        // 2 x 3 + log2 20 + the 3 letters left of 10 (3 x 4.70) = 6 + 4.32 + 14.10
        StrengthCase{"DigitTakesOneCharacterOfTheLength",
                     WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 10),
                                    {.words = 2, .separator = "", .digit = true}),
                     kEightWords, 24},
        // 6 x log2 8533 = 78.35, the dictionary (empty here) unread.
        StrengthCase{"SixBuiltInWords",
                     WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 10),
                                    {.words = 6, .wordsOnly = true, .source = WordSource::BuiltIn}),
                     {},
                     78},
        // 78.35 + log2(10 x 6) = 78.35 + 5.91
        StrengthCase{"SixBuiltInWordsCapitalisedWithADigit",
                     WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 10),
                                    {.words = 6,
                                     .wordsOnly = true,
                                     .capitalise = true,
                                     .digit = true,
                                     .source = WordSource::BuiltIn}),
                     {},
                     84},
        // The longest built-in word (9 letters) is assumed: 13.06 + 1 letter of 4.70.
        StrengthCase{"BuiltInWordAndLetters",
                     WithPassphrase(RunOptions(ContentType::Alphabets, CaseMode::Random, 10),
                                    {.words = 1, .source = WordSource::BuiltIn}),
                     {},
                     17}));

TEST(PassphraseStrengthTest, BuiltInListHasTheFiguresOfItsWords) {
    const WordListFigures& figures = BuiltInWordFigures();
    EXPECT_EQ(figures.count, BuiltInWordCount());
    // No word is listed twice, so each has the same chance and a word is worth the full log2 of
    // the count.
    EXPECT_EQ(figures.mostRepeats, 1u);
    // The strength and size figures assume this length for every built-in word, so a longer word
    // added to the list changes the expected values in both.
    EXPECT_EQ(figures.longestCharacters, 9u);
    // One word more or less moves this sum by about 0.001, so the tolerance allows for a few words
    // but not for dozens.
    EXPECT_NEAR(6 * std::log2(static_cast<double>(figures.count)), 78.35, 0.01);
}

// Compares bounds with each other instead of with fixed totals, so the test pins what each option
// adds and not the bound's other parts. The second argument is the length of the longest
// dictionary word.
TEST(PassphraseSizeBoundTest, CountsTheDigitAndNoCharactersWithWordsOnly) {
    // Two rows, which is the factor 2 in the differences below. Each option set is copied from the
    // one before with one setting changed, so a difference can come from that setting alone.
    const PasswordOptions words =
        WithPassphrase(RunOptions(ContentType::All, CaseMode::Random, 30, 2), {.words = 3});
    PasswordOptions wordsOnly = words;
    wordsOnly.wordsOnly = true;
    PasswordOptions withDigit = wordsOnly;
    withDigit.wordDigit = true;
    // 30 characters less per row, then one more for the digit.
    EXPECT_EQ(RunListSizeBound(wordsOnly, 5), RunListSizeBound(words, 5) - 2 * 30);
    EXPECT_EQ(RunListSizeBound(withDigit, 5), RunListSizeBound(wordsOnly, 5) + 2 * 1);
    // The built-in list's longest word counts, whatever the dictionary's.
    PasswordOptions builtIn = withDigit;
    builtIn.wordSource = WordSource::BuiltIn;
    // A dictionary word of 1000 must not count once the built-in list is the source: the bound has
    // to match that of a dictionary whose longest word has 9 characters.
    EXPECT_EQ(RunListSizeBound(builtIn, 1000), RunListSizeBound(withDigit, 9));
}

} // namespace
} // namespace zorvane
