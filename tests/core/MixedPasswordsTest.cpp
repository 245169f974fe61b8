// Mixed passwords: the alphabet they draw from (their exact draws and
// redraws are rows of OptionDrawTest), the refusal of a length too short for the classes, that no
// password misses a class, that the characters follow the law of the uniform choice among the
// passwords that hold every class, and the strength figure against a count.

#include "core/Generator.h"
#include "core/Strength.h"
#include "tests/support/RunOptions.h"
#include "tests/support/ScriptedSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using test::RunOptions;
using test::RunTexts;
using test::ScriptedSource;
using ::testing::ElementsAreArray;

PasswordOptions Mixed(PasswordOptions options) {
    options.mixed = true;
    return options;
}

PasswordOptions Narrowed(PasswordOptions options, std::string exclude, std::string specials) {
    options.exclude = std::move(exclude);
    options.specials = std::move(specials);
    return options;
}

PasswordOptions WithWord(PasswordOptions options, WordPlacement placement) {
    options.useDictionary = true;
    options.placement = placement;
    return options;
}

const WordList kAnimals{"cat", "dog", "emu"};

const std::string kLowerAndUpper =
    std::string(kLetters) + "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(kDigits);

TEST(MixedAlphabetTest, TheTypesClassesInOrderInTheCasesOfTheCaseMode) {
    const MixedAlphabet all =
        MixedAlphabetFor(Mixed(RunOptions(ContentType::All, CaseMode::Random, 8)));
    EXPECT_EQ(all.characters, kLowerAndUpper + std::string(kSpecials));
    EXPECT_THAT(all.classSizes, ElementsAreArray({52u, 10u, 7u}));
    EXPECT_EQ(all.classOf.size(), all.characters.size());
    EXPECT_EQ(static_cast<CharClass>(all.classOf[51]), CharClass::Letters);
    EXPECT_EQ(static_cast<CharClass>(all.classOf[52]), CharClass::Digits);
    EXPECT_EQ(static_cast<CharClass>(all.classOf[62]), CharClass::Specials);

    const MixedAlphabet upper = MixedAlphabetFor(
        Mixed(Narrowed(RunOptions(ContentType::AlphaSpecial, CaseMode::Upper, 8), "bZ!", "!?")));
    EXPECT_EQ(upper.characters, "ACDEFGHIJKLMNOPQRSTUVWXY?");
    EXPECT_THAT(upper.classes, ElementsAreArray({CharClass::Letters, CharClass::Specials}));
    EXPECT_THAT(upper.classSizes, ElementsAreArray({24u, 1u}));
}

struct TooShortCase {
    const char* name;
    PasswordOptions options;
    bool refused;
};

void PrintTo(const TooShortCase& c, std::ostream* os) {
    *os << c.name;
}

class MixedTooShortTest : public ::testing::TestWithParam<TooShortCase> {};

TEST_P(MixedTooShortTest, IsRefusedBeforeAnyDrawAndLeavesNoFigure) {
    const TooShortCase& c = GetParam();
    EXPECT_EQ(MixedLengthTooShort(c.options), c.refused);
    EXPECT_EQ(PasswordStrengthBits(c.options, kAnimals).has_value(), !c.refused);
    if (c.refused) {
        ScriptedSource source;
        try {
            RunTexts(c.options, kAnimals, source);
            ADD_FAILURE() << "a short mixed length was not refused";
        } catch (const RunRefusedError& error) {
            EXPECT_EQ(error.Refusal(), RunRefusal::MixedTooShort);
        }
        EXPECT_TRUE(source.bounds.empty()) << "nothing may be drawn before the refusal";
    } else {
        // The real source: a script of one answer would never hold every class.
        EXPECT_NO_THROW(RunTexts(c.options, kAnimals, ProcessRandomSource()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LengthAgainstClasses, MixedTooShortTest,
    ::testing::Values(
        TooShortCase{"AllTwo", Mixed(RunOptions(ContentType::All, CaseMode::Random, 2)), true},
        TooShortCase{"AllThree", Mixed(RunOptions(ContentType::All, CaseMode::Random, 3)), false},
        TooShortCase{"AlphaSpecialOne",
                     Mixed(RunOptions(ContentType::AlphaSpecial, CaseMode::Upper, 1)), true},
        TooShortCase{"NumericZero", Mixed(RunOptions(ContentType::Numeric, CaseMode::Lower, 0)),
                     true},
        TooShortCase{"NumericOne", Mixed(RunOptions(ContentType::Numeric, CaseMode::Lower, 1)),
                     false},
        // The words do not lengthen the generated part: the length decides.
        TooShortCase{"WordsDoNotHelp",
                     WithWord(Mixed(RunOptions(ContentType::AlphaNumeric, CaseMode::Lower, 1)),
                              WordPlacement::Prefix),
                     true},
        TooShortCase{"NotMixed", RunOptions(ContentType::All, CaseMode::Random, 0), false}));

TEST(MixedTooShortTest, EmptyClassIsNamedFirst) {
    const PasswordOptions options =
        Mixed(Narrowed(RunOptions(ContentType::All, CaseMode::Random, 1), "", ""));
    ScriptedSource source;
    EXPECT_EQ(RunRefusalFor(options), RunRefusal::NoSpecialsLeft);
    EXPECT_THROW(RunTexts(options, {}, source), RunRefusedError);
    EXPECT_STREQ(RunRefusedError(RunRefusal::MixedTooShort).what(),
                 "The length is too short to hold a character of each class !");
}

// Whether text holds a character of every class of alphabet, and nothing else.
bool HoldsEveryClassAndOnlyItsCharacters(std::string_view text, const MixedAlphabet& alphabet) {
    std::vector<bool> seen(alphabet.classes.size(), false);
    for (const char c : text) {
        const auto at = alphabet.characters.find(c);
        if (at == std::string::npos) {
            return false;
        }
        for (std::size_t k = 0; k < alphabet.classes.size(); ++k) {
            seen[k] =
                seen[k] || alphabet.classes[k] == static_cast<CharClass>(alphabet.classOf[at]);
        }
    }
    return std::find(seen.begin(), seen.end(), false) == seen.end();
}

// Many settings, the real source: short lengths and small classes make
// passwords that miss a class common among the first draws.
TEST(MixedPropertyTest, NoPasswordMissesAClass) {
    std::mt19937 settingsDraw(20261218);
    int runs = 0;
    for (int run = 0; run < 600; ++run) {
        PasswordOptions options = Mixed(
            RunOptions(static_cast<ContentType>(std::uniform_int_distribution(0, 5)(settingsDraw)),
                       static_cast<CaseMode>(std::uniform_int_distribution(0, 2)(settingsDraw)),
                       std::uniform_int_distribution<std::int32_t>(0, 12)(settingsDraw), 50));
        options.noLookAlikes = std::bernoulli_distribution(0.5)(settingsDraw);
        options.exclude = std::bernoulli_distribution(0.5)(settingsDraw) ? "abcdefghijk2345" : "";
        options.specials = std::bernoulli_distribution(0.5)(settingsDraw) ? "~" : "!@#$&*%";
        if (MixedLengthTooShort(options)) {
            continue;
        }
        ++runs;
        const MixedAlphabet alphabet = MixedAlphabetFor(options);
        Generate(options, {}, [&](GeneratedPassword&& row) {
            ASSERT_EQ(row.text.size(), static_cast<std::size_t>(options.length));
            EXPECT_TRUE(HoldsEveryClassAndOnlyItsCharacters(row.text, alphabet))
                << "type " << static_cast<int>(options.contentType) << ", length "
                << options.length;
        });
    }
    EXPECT_GT(runs, 400);
}

// ---- The law of the characters ----

// How many strings of length characters from classes of the given sizes hold
// every class not in covered (a bit per class), by inclusion-exclusion.
double StringsCovering(const std::vector<std::size_t>& sizes, unsigned covered, int length) {
    double count = 0.0;
    for (unsigned leftOut = 0; leftOut < (1U << sizes.size()); ++leftOut) {
        if ((leftOut & covered) != 0) {
            continue;
        }
        double kept = 0.0;
        int sign = 1;
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            if (((leftOut >> k) & 1U) != 0) {
                sign = -sign;
            } else {
                kept += static_cast<double>(sizes[k]);
            }
        }
        count += sign * std::pow(kept, length);
    }
    return count;
}

// The chance that one position of a password uniform among those holding
// every class is a given character of class k: the other positions must hold
// every other class. The same at every position.
double ChanceOfCharacterOfClass(const std::vector<std::size_t>& sizes, std::size_t k, int length) {
    return StringsCovering(sizes, 1U << k, length - 1) / StringsCovering(sizes, 0, length);
}

// Pearson's statistic of counts against expected shares of total.
double ChiSquare(const std::vector<std::uint64_t>& counts, const std::vector<double>& shares,
                 double total) {
    double statistic = 0.0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        const double expected = shares[c] * total;
        const double difference = static_cast<double>(counts[c]) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

struct LawCase {
    PasswordOptions options;
    // The upper critical value of chi-square at a tail of 1e-9 / 7 (the seven
    // position tests of the two cases) for the alphabet's size less one,
    // computed once with mpmath by bisection on the regularized upper
    // incomplete gamma function.
    double critical;
};

// Each position on its own (the positions of one password are not
// independent), against the exact law, and against the plain uniform law
// over the alphabet, which the counts must reject: requiring every class
// raises the share of the small ones.
TEST(MixedLawTest, EveryPositionFollowsTheUniformChoiceAmongValidPasswords) {
    constexpr int kPasswords = 200'000;
    const std::vector<LawCase> cases = {
        {Mixed(Narrowed(RunOptions(ContentType::All, CaseMode::Lower, 4, kPasswords), "", "!#")),
         119.194},
        {Mixed(Narrowed(RunOptions(ContentType::AlphaSpecial, CaseMode::Random, 3, kPasswords), "",
                        "!")),
         143.994},
    };
    for (const LawCase& c : cases) {
        const MixedAlphabet alphabet = MixedAlphabetFor(c.options);
        const std::size_t size = alphabet.characters.size();
        std::vector<double> exact(size);
        const std::vector<double> plain(size, 1.0 / static_cast<double>(size));
        for (std::size_t i = 0; i < size; ++i) {
            const auto k =
                static_cast<std::size_t>(std::find(alphabet.classes.begin(), alphabet.classes.end(),
                                                   static_cast<CharClass>(alphabet.classOf[i])) -
                                         alphabet.classes.begin());
            exact[i] = ChanceOfCharacterOfClass(alphabet.classSizes, k, c.options.length);
        }
        std::vector<std::vector<std::uint64_t>> counts(static_cast<std::size_t>(c.options.length),
                                                       std::vector<std::uint64_t>(size, 0));
        Generate(c.options, {}, [&](GeneratedPassword&& row) {
            for (std::size_t p = 0; p < row.text.size(); ++p) {
                ++counts[p][alphabet.characters.find(row.text[p])];
            }
        });
        for (std::size_t p = 0; p < counts.size(); ++p) {
            EXPECT_LE(ChiSquare(counts[p], exact, kPasswords), c.critical)
                << alphabet.characters << " at " << p;
            EXPECT_GT(ChiSquare(counts[p], plain, kPasswords), c.critical)
                << alphabet.characters << " at " << p;
        }
    }
}

// ---- The strength figure ----

// Every string of length over classes of the given sizes (characters 0 to
// size - 1 of the whole, class by class), counted one by one.
std::uint64_t BruteForceCount(const std::vector<std::size_t>& sizes, int length) {
    std::vector<std::size_t> classOf;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        classOf.insert(classOf.end(), sizes[k], k);
    }
    const std::size_t everyClass = (std::size_t{1} << sizes.size()) - 1;
    std::vector<std::size_t> digits(static_cast<std::size_t>(length), 0);
    std::uint64_t count = 0;
    for (;;) {
        std::size_t seen = 0;
        for (const std::size_t d : digits) {
            seen |= std::size_t{1} << classOf[d];
        }
        count += seen == everyClass ? 1 : 0;
        std::size_t place = 0;
        while (place < digits.size() && ++digits[place] == classOf.size()) {
            digits[place++] = 0;
        }
        if (place == digits.size()) {
            return count;
        }
    }
}

TEST(MixedStrengthTest, CountsTheValidStringsExactly) {
    const std::vector<std::vector<std::size_t>> classSets = {{3},       {2, 1},    {1, 1},
                                                             {3, 2, 1}, {2, 2, 2}, {4, 1, 1}};
    for (const auto& sizes : classSets) {
        for (int length = static_cast<int>(sizes.size()); length <= 7; ++length) {
            const double counted = std::exp2(static_cast<double>(MixedStringsLog2(sizes, length)));
            EXPECT_NEAR(counted / static_cast<double>(BruteForceCount(sizes, length)), 1.0, 1e-12)
                << sizes.size() << " classes, length " << length;
        }
    }
}

// The figure of options: the alphabet they leave, counted as above, floored,
// with the bits of a word added.
TEST(MixedStrengthTest, OptionsFigureIsTheFlooredCountWithTheWords) {
    PasswordOptions small = Mixed(Narrowed(RunOptions(ContentType::All, CaseMode::Random, 6),
                                           "cdefghijklmnopqrstuvwxyz234567890", "!"));
    // a, b, A, B; 1; !: 6^6 strings, of which those with every class count.
    const MixedAlphabet alphabet = MixedAlphabetFor(small);
    ASSERT_THAT(alphabet.classSizes, ElementsAreArray({4u, 1u, 1u}));
    const double exact = std::log2(static_cast<double>(BruteForceCount({4, 1, 1}, 6)));
    EXPECT_EQ(PasswordStrengthBits(small, {}), static_cast<int>(std::floor(exact)));

    // All at 16 from 69 characters: nearly 16 * log2(69), less what misses a class.
    const PasswordOptions all = Mixed(RunOptions(ContentType::All, CaseMode::Random, 16));
    EXPECT_EQ(PasswordStrengthBits(all, {}), 97);
    // A word of three from three, then 13 generated characters.
    EXPECT_EQ(PasswordStrengthBits(WithWord(all, WordPlacement::Prefix), kAnimals),
              static_cast<int>(std::floor(std::log2(3.0) + MixedStringsLog2({52, 10, 7}, 13))));
    // The plain pattern of the same settings is far weaker.
    EXPECT_EQ(PasswordStrengthBits(RunOptions(ContentType::All, CaseMode::Random, 16), {}), 57);
}

} // namespace
} // namespace zorvane
