// The quality of the randomness: the bounded draw is exactly uniform, and the
// passwords of the real source show no pattern a chi-square test can find.

#include "core/Generator.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
namespace {

// ---- The bounded draw, over every input word of a narrowed width ----

// Every result of UnbiasedBelow<Word>(n) and how many input words give it, when
// each word of the width in turn is the draw that follows `rejectedBefore`
// (words the mapping must turn down first). A word that makes the mapping ask
// for one more is listed as rejected.
template <typename Word> struct Census {
    std::vector<std::uint64_t> acceptedPerResult;
    std::vector<Word> rejected;
};

template <typename Word> Census<Word> TakeCensus(Word n, const std::vector<Word>& rejectedBefore) {
    Census<Word> census{std::vector<std::uint64_t>(n, 0), {}};
    for (std::uint64_t input = 0; input <= std::numeric_limits<Word>::max(); ++input) {
        std::size_t drawn = 0;
        auto nextWord = [&]() -> Word {
            const std::size_t index = drawn++;
            if (index < rejectedBefore.size()) {
                return rejectedBefore[index];
            }
            // Past the input word any answer will do: the input was rejected.
            return index == rejectedBefore.size() ? static_cast<Word>(input)
                                                  : std::numeric_limits<Word>::max();
        };
        const Word result = UnbiasedBelow<Word>(n, nextWord);
        if (drawn > rejectedBefore.size() + 1) {
            census.rejected.push_back(static_cast<Word>(input));
            continue;
        }
        EXPECT_EQ(drawn, rejectedBefore.size() + 1) << "a rejected word was accepted";
        EXPECT_LT(result, n);
        if (drawn != rejectedBefore.size() + 1 || result >= n) {
            return census;
        }
        ++census.acceptedPerResult[result];
    }
    return census;
}

// Each result is given by exactly floor(2^w / n) words and the 2^w mod n others
// are turned down: no bias, and no more rejection than the width forces. After
// one or two rejections the next word is judged exactly like the first.
template <typename Word> void ExpectExactlyUniform(Word n) {
    SCOPED_TRACE("n = " + std::to_string(n));
    constexpr std::uint64_t kWords = std::uint64_t{1} << std::numeric_limits<Word>::digits;
    const Census<Word> first = TakeCensus<Word>(n, {});
    for (std::uint64_t count : first.acceptedPerResult) {
        ASSERT_EQ(count, kWords / n);
    }
    ASSERT_EQ(first.rejected.size(), kWords % n);
    if (first.rejected.empty()) {
        return;
    }
    const std::vector<std::vector<Word>> histories = {
        {first.rejected.front()}, {first.rejected.back(), first.rejected.front()}};
    for (const auto& history : histories) {
        const Census<Word> again = TakeCensus<Word>(n, history);
        EXPECT_EQ(again.acceptedPerResult, first.acceptedPerResult);
        EXPECT_EQ(again.rejected, first.rejected);
    }
}

TEST(UnbiasedBelowTest, EightBitWordsMapUniformlyForEveryBound) {
    for (unsigned n = 1; n <= 255; ++n) {
        ExpectExactlyUniform<std::uint8_t>(static_cast<std::uint8_t>(n));
    }
}

TEST(UnbiasedBelowTest, SixteenBitWordsMapUniformlyForSmallAndLargeBounds) {
    std::vector<std::uint16_t> bounds;
    for (std::uint16_t n = 1; n <= 16; ++n) {
        bounds.push_back(n);
    }
    // The class sizes, around powers of two, and large bounds where nearly half
    // the words are rejected.
    for (std::uint16_t n :
         {26, 255, 256, 257, 1000, 4097, 21845, 32767, 32768, 32769, 43691, 65535}) {
        bounds.push_back(n);
    }
    for (std::uint16_t n : bounds) {
        ExpectExactlyUniform<std::uint16_t>(n);
    }
}

// The program's 32-bit instance: the same structure at full width, so the
// rejected band is 2^32 mod n and the result is the top 32 bits of word * n.
TEST(UnbiasedBelowTest, ThirtyTwoBitWordsUseTheFullWidth) {
    struct Case {
        std::uint32_t n;
        std::vector<std::uint32_t> words;
        std::uint32_t result;
        std::size_t wordsUsed;
    };
    const std::vector<Case> cases = {
        {0, {}, 0, 0},                  // no bound: no draw at all
        {3, {0, 1}, 0, 2},              // 0 * 3 lies in the band 2^32 mod 3 = 1
        {3, {0xFFFFFFFFU}, 2, 1},       // the largest word gives the largest result
        {0x80000001U, {2, 4, 1}, 0, 3}, // band 2^31 - 1 holds every even word below it
        {0x80000001U, {0x7FFFFFFFU}, 0x3FFFFFFFU, 1},
        {0xFFFFFFFFU, {0, 1}, 0, 2}, // band 1: 0 is rejected, 1 accepted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        std::size_t used = 0;
        const std::uint32_t result = UnbiasedBelow(c.n, [&] { return c.words.at(used++); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(used, c.wordsUsed);
    }
}

// ---- Chi-square tests of generated passwords ----

constexpr std::int32_t kLength = 20;
constexpr std::int32_t kPasswords = 50'000; // 1 000 000 characters per content type

constexpr std::array kContentTypes = {ContentType::Alphabets,    ContentType::Numeric,
                                      ContentType::AlphaNumeric, ContentType::SpecialCharacters,
                                      ContentType::AlphaSpecial, ContentType::All};

// Bonferroni: the tests on the real source are one per position (6 * 20) plus
// the pair tests (16, see PairTestKey), 136 in all, each at 1e-9 / 136, so
// the whole suite fails by chance with a probability of at most about 1e-9.
constexpr int kTestsOnRealSource = 136;

// Upper critical values of the chi-square distribution at a tail probability
// of 1e-9 / 136 = 7.3529e-12, by degrees of freedom, rounded down. Computed
// once with mpmath (60 digits): bisection on x until the regularized upper
// incomplete gamma function Q(df / 2, x / 2) equals that probability.
double CriticalValue(int degreesOfFreedom) {
    static const std::map<int, double> kCritical = {
        {6, 63.865},    // specials (7 symbols)
        {9, 71.610},    // digits (10)
        {25, 105.487},  // letters (26)
        {48, 146.230},  // special, special
        {69, 180.066},  // digit and special
        {99, 225.468},  // digit, digit
        {181, 340.512}, // special and letter
        {259, 443.514}, // digit and letter
        {675, 953.495}, // letter, letter
    };
    const auto found = kCritical.find(degreesOfFreedom);
    return found == kCritical.end() ? 0.0 : found->second;
}

// Pearson's statistic against equal expected counts in every cell.
double ChiSquare(const std::vector<std::uint64_t>& counts) {
    std::uint64_t total = 0;
    for (auto count : counts) {
        total += count;
    }
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0.0;
    for (auto count : counts) {
        const double difference = static_cast<double>(count) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

struct ChiSquareResult {
    std::string what;
    double statistic = 0.0;
    int degreesOfFreedom = 0;
};

// Pairs (p, p + 1) are counted for every other p only, starting at 0 for one
// test and at 1 for another, so the pairs within one test never share a
// character and are independent under a sound source; overlapping pairs would
// not follow the chi-square distribution. Pairs are pooled over positions by
// their two classes.
struct PairTestKey {
    int startParity;
    CharClass first;
    CharClass second;
    auto operator<=>(const PairTestKey&) const = default;
};

const char* ClassName(CharClass charClass) {
    switch (charClass) {
    case CharClass::Letters:
        return "letter";
    case CharClass::Digits:
        return "digit";
    case CharClass::Specials:
        return "special";
    }
    return "?";
}

// Lower-case passwords of kLength: the frequencies of each position's symbols
// and of the symbol pairs of neighbouring positions.
class PasswordTally {
public:
    explicit PasswordTally(ContentType contentType) {
        const ClassPattern pattern(contentType);
        for (int position = 0; position < kLength; ++position) {
            classes_[position] = pattern[static_cast<std::size_t>(position)].charClass;
            sets_[position] = CharClassCharacters(classes_[position]);
            positionCounts_[position].assign(sets_[position].size(), 0);
        }
        std::map<PairTestKey, std::size_t> testOfKey;
        for (int position = 0; position + 1 < kLength; ++position) {
            const PairTestKey key{position % 2, classes_[position], classes_[position + 1]};
            const auto [found, isNew] = testOfKey.emplace(key, pairKeys_.size());
            if (isNew) {
                pairKeys_.push_back(key);
                pairCounts_.emplace_back(sets_[position].size() * sets_[position + 1].size(), 0);
            }
            pairTestOfPosition_[position] = found->second;
        }
    }

    void Add(const std::string& password) {
        ASSERT_EQ(password.size(), static_cast<std::size_t>(kLength));
        std::array<std::size_t, kLength> symbols{};
        for (int position = 0; position < kLength; ++position) {
            symbols[position] = sets_[position].find(password[position]);
            ASSERT_NE(symbols[position], std::string::npos) << "a character outside its class";
            ++positionCounts_[position][symbols[position]];
        }
        for (int position = 0; position + 1 < kLength; ++position) {
            const std::size_t cell =
                symbols[position] * sets_[position + 1].size() + symbols[position + 1];
            ++pairCounts_[pairTestOfPosition_[position]][cell];
        }
    }

    std::vector<ChiSquareResult> PositionResults() const {
        std::vector<ChiSquareResult> results;
        for (int position = 0; position < kLength; ++position) {
            const auto& counts = positionCounts_[position];
            results.push_back({"position " + std::to_string(position + 1) + " (" +
                                   ClassName(classes_[position]) + ")",
                               ChiSquare(counts), static_cast<int>(counts.size()) - 1});
        }
        return results;
    }

    std::vector<ChiSquareResult> PairResults() const {
        std::vector<ChiSquareResult> results;
        for (std::size_t test = 0; test < pairKeys_.size(); ++test) {
            const PairTestKey& key = pairKeys_[test];
            const auto& counts = pairCounts_[test];
            results.push_back({std::string("pairs ") + ClassName(key.first) + ", " +
                                   ClassName(key.second) + " from position " +
                                   std::to_string(key.startParity + 1) + " on, every other",
                               ChiSquare(counts), static_cast<int>(counts.size()) - 1});
        }
        return results;
    }

private:
    std::array<std::string_view, kLength> sets_{};
    std::array<CharClass, kLength> classes_{};
    std::array<std::vector<std::uint64_t>, kLength> positionCounts_{};
    std::array<std::size_t, kLength> pairTestOfPosition_{};
    std::vector<PairTestKey> pairKeys_;
    std::vector<std::vector<std::uint64_t>> pairCounts_;
};

PasswordTally TallyPasswords(ContentType contentType, RandomSource& source) {
    PasswordOptions options;
    options.quantity = kPasswords;
    options.length = kLength;
    options.contentType = contentType;
    options.caseMode = CaseMode::Lower;
    PasswordTally tally(contentType);
    Generate(
        options, {}, [&](GeneratedPassword&& password) { tally.Add(password.text); }, source);
    return tally;
}

void ExpectBelowCriticalValues(const std::vector<ChiSquareResult>& results) {
    for (const auto& result : results) {
        const double critical = CriticalValue(result.degreesOfFreedom);
        ASSERT_GT(critical, 0.0) << "no critical value for " << result.degreesOfFreedom
                                 << " degrees of freedom";
        EXPECT_LE(result.statistic, critical) << result.what;
    }
}

// Only the pair test sees a generator that is reseeded from a clock before
// every draw: each draw alone is spread evenly, because the clock's low bits
// run through all values, but consecutive draws come from nearly the same
// clock reading and so depend on each other. A single-symbol test alone would
// pass it; the pair test below is what catches it.
TEST(RandomnessTest, RealSourceShowsNoPatternPerPositionOrInNeighbouringPairs) {
    int tests = 0;
    for (ContentType contentType : kContentTypes) {
        SCOPED_TRACE("content type " + std::to_string(static_cast<int>(contentType)));
        const PasswordTally tally = TallyPasswords(contentType, ProcessRandomSource());
        const auto positions = tally.PositionResults();
        const auto pairs = tally.PairResults();
        ExpectBelowCriticalValues(positions);
        ExpectBelowCriticalValues(pairs);
        tests += static_cast<int>(positions.size() + pairs.size());
    }
    EXPECT_EQ(tests, kTestsOnRealSource) << "the critical values assume this many tests";
}

// A source reseeded before every draw from a counter that moves 0 to 3 ticks
// between draws, with the generator step 134775813 * seed + 1, as a
// timer-seeded generator on a fast machine behaves.
class ClockSeededSource final : public RandomSource {
public:
    std::uint32_t DrawUnstocked(std::uint32_t n) override {
        counter_ += static_cast<std::uint32_t>(jitter_() % 4);
        const std::uint32_t seed = counter_ * 134775813U + 1U;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
    }

private:
    std::uint32_t counter_ = 0;
    std::minstd_rand jitter_{20240601};
};

TEST(RandomnessTest, PairTestCatchesAClockSeededSourceThatFrequenciesMiss) {
    ClockSeededSource clockSeeded;
    const PasswordTally tally = TallyPasswords(ContentType::Alphabets, clockSeeded);
    ExpectBelowCriticalValues(tally.PositionResults());
    for (const auto& result : tally.PairResults()) {
        EXPECT_GT(result.statistic, CriticalValue(result.degreesOfFreedom)) << result.what;
    }
}

} // namespace
} // namespace zorvane
