// The quality of the randomness: the bounded draw is exactly uniform, and the
// passwords of the real source show no pattern a chi-square test can find.

#include "core/Generator.h"
#include "core/RandomSource.h"
#include "core/WordList.h"
#include "tests/support/DefaultClasses.h"
#include "tests/support/RunOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
namespace {

using test::RunOptions;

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

// ---- Batches of draws from one word, over every input of a narrowed width ----

// Every word of the width maps to m digits below n; taken together as one
// number below n^m, each value comes from exactly floor(2^w / n^m) words and
// the 2^w mod n^m others are turned down: every m-tuple is equally likely.
template <typename Word> void ExpectBatchesExactlyUniform(Word n, unsigned m) {
    SCOPED_TRACE("n = " + std::to_string(n) + ", m = " + std::to_string(m));
    constexpr std::uint64_t kWords = std::uint64_t{1} << std::numeric_limits<Word>::digits;
    std::uint64_t power = 1;
    for (unsigned i = 0; i < m; ++i) {
        power *= n;
    }
    ASSERT_LE(power, kWords);
    const auto band = static_cast<Word>(kWords % power);
    std::vector<std::uint64_t> keptPerValue(power, 0);
    std::uint64_t turnedDown = 0;
    std::vector<Word> digits(m);
    for (std::uint64_t word = 0; word < kWords; ++word) {
        if (!DigitsOfWord<Word>(static_cast<Word>(word), n, m, band, digits.data())) {
            ++turnedDown;
            continue;
        }
        std::uint64_t value = 0;
        for (Word digit : digits) {
            ASSERT_LT(digit, n);
            value = value * n + digit;
        }
        ++keptPerValue[value];
    }
    EXPECT_EQ(turnedDown, kWords % power);
    for (std::uint64_t kept : keptPerValue) {
        ASSERT_EQ(kept, kWords / power);
    }
}

TEST(DigitsOfWordTest, EightBitWordsGiveUniformBatchesForEveryBoundAndSize) {
    for (unsigned n = 2; n <= 255; ++n) {
        std::uint64_t power = n;
        for (unsigned m = 1; power <= 256; ++m, power *= n) {
            ExpectBatchesExactlyUniform<std::uint8_t>(static_cast<std::uint8_t>(n), m);
        }
    }
}

// The class sizes and bounds that turn many words down, in batches as large
// as the width holds.
TEST(DigitsOfWordTest, SixteenBitWordsGiveUniformBatches) {
    const std::vector<std::pair<std::uint16_t, unsigned>> cases = {
        {2, 16}, {3, 10}, {7, 5}, {10, 4}, {26, 3}, {94, 2}, {255, 2}, {257, 1}, {40000, 1}};
    for (const auto& [n, m] : cases) {
        ExpectBatchesExactlyUniform<std::uint16_t>(n, m);
    }
}

// ---- Draws from a stock of words, as the real source makes them ----

// A source whose stock is refilled from a script of words, so a test knows
// every bit its draws can take; past the script the words are zero.
class ScriptedStockSource final : public RandomSource {
public:
    explicit ScriptedStockSource(std::vector<std::uint32_t> words) : words_(std::move(words)) {
        UseStock(&stock_);
    }

    std::size_t WordsTaken() const { return refills_ * RandomWordStock::kWords - stock_.unused; }
    const RandomWordStock& Stock() const { return stock_; }

private:
    void Refill(RandomWordStock& stock) override {
        for (std::uint32_t& word : stock.words) {
            word = next_ < words_.size() ? words_[next_++] : 0;
        }
        stock.unused = RandomWordStock::kWords;
        ++refills_;
    }
    std::uint32_t DrawUnstocked(std::uint32_t) override {
        ADD_FAILURE() << "a stocked source drew without its stock";
        return 0;
    }

    RandomWordStock stock_{};
    std::vector<std::uint32_t> words_;
    std::size_t next_ = 0;
    std::size_t refills_ = 0;
};

// What the draws of a bound up to 2^16 must be, worked out the long way: a
// batch is the base-n digits of floor(x * n^m / 2^64), with m the largest
// power of n up to 2^60 and x the next two words, low word first, skipping an
// x with x * n^m mod 2^64 below 2^64 mod n^m. A larger bound takes whole
// words through UnbiasedBelow.
class ReferenceDraws {
public:
    explicit ReferenceDraws(const std::vector<std::uint32_t>& words) : words_(words) {}

    std::uint32_t Draw(std::uint32_t n) {
        if (n > RandomSource::kMostDrawnInBatches) {
            return UnbiasedBelow(n, [this] { return words_.at(next_++); });
        }
        std::deque<std::uint32_t>& waiting = waiting_[n];
        while (waiting.empty()) {
            __extension__ using Wide = unsigned __int128;
            Wide power = 1;
            unsigned m = 0;
            while (power * n <= (Wide{1} << 60) && m < 60) {
                power *= n;
                ++m;
            }
            const Wide x = Wide{words_.at(next_)} | Wide{words_.at(next_ + 1)} << 32;
            next_ += 2;
            const Wide product = x * power;
            if ((product % (Wide{1} << 64)) < (Wide{1} << 64) % power) {
                continue;
            }
            auto value = static_cast<std::uint64_t>(product >> 64);
            std::vector<std::uint32_t> digits(m);
            for (unsigned i = m; i-- > 0;) {
                digits[i] = static_cast<std::uint32_t>(value % n);
                value /= n;
            }
            waiting.assign(digits.begin(), digits.end());
        }
        const std::uint32_t value = waiting.front();
        waiting.pop_front();
        return value;
    }
    std::size_t WordsTaken() const { return next_; }

private:
    const std::vector<std::uint32_t>& words_;
    std::size_t next_ = 0;
    std::map<std::uint32_t, std::deque<std::uint32_t>> waiting_;
};

// Each small bound hands out its own batch in order, whatever other bounds
// draw between; a batch's word pair is taken only when the batch before is
// used up. The first pair is 0, which bounds that are not powers of two turn
// down.
TEST(StockedDrawTest, SmallBoundsDrawTheirBatchesInOrder) {
    std::vector<std::uint32_t> words(2, 0);
    std::mt19937 fixed(20261215);
    for (int i = 0; i < 20000; ++i) {
        words.push_back(static_cast<std::uint32_t>(fixed()));
    }
    const std::vector<std::vector<std::uint32_t>> sequences = {
        {2}, {7}, {10}, {26}, {94}, {40000}, {65536}, {10, 7, 26}, {26, 26, 2, 65535}};
    for (const auto& bounds : sequences) {
        SCOPED_TRACE("bounds " + ::testing::PrintToString(bounds));
        ScriptedStockSource source(words);
        ReferenceDraws reference(words);
        for (int round = 0; round < 200; ++round) {
            for (std::uint32_t n : bounds) {
                ASSERT_EQ(source.Draw(n), reference.Draw(n)) << "round " << round;
            }
        }
        EXPECT_EQ(source.WordsTaken(), reference.WordsTaken());
    }
}

// A large bound takes the next whole word by multiply-and-reject; the batches
// of small ones keep their draws.
TEST(StockedDrawTest, LargeBoundsTakeWholeWordsAndLeaveTheBatches) {
    constexpr std::uint32_t kLarge = 3U << 16;
    // 2^32 mod kLarge = 65536: word 0 gives a low half in that band and is
    // turned down; 0x80000001 gives half of kLarge, with a low half above it.
    const std::vector<std::uint32_t> words = {0x12345678U, 0x9ABCDEF0U, 0U, 0x80000001U};
    ScriptedStockSource source(words);
    ReferenceDraws reference(words);
    EXPECT_EQ(source.Draw(26), reference.Draw(26));
    EXPECT_EQ(source.Draw(kLarge), kLarge / 2);
    EXPECT_EQ(source.WordsTaken(), 4U);
    EXPECT_EQ(source.Draw(26), reference.Draw(26));
    EXPECT_EQ(source.WordsTaken(), 4U);
}

// More bounds than batches: the oldest batch gives way, and its bound starts
// a new one from fresh words when it is drawn again.
TEST(StockedDrawTest, AFifthBoundReplacesTheOldestBatch) {
    std::vector<std::uint32_t> words;
    std::mt19937 fixed(20261215);
    for (int i = 0; i < 20000; ++i) {
        words.push_back(static_cast<std::uint32_t>(fixed()));
    }
    ScriptedStockSource source(words);
    // Powers of two never turn a word down, so each batch takes one pair.
    for (std::uint32_t n : {2U, 4U, 8U, 16U}) {
        source.Draw(n);
    }
    EXPECT_EQ(source.WordsTaken(), 8U);
    source.Draw(2);
    EXPECT_EQ(source.WordsTaken(), 8U) << "the batch of 2 is still there";
    source.Draw(32);
    EXPECT_EQ(source.WordsTaken(), 10U);
    source.Draw(2);
    EXPECT_EQ(source.WordsTaken(), 12U) << "the batch of 2 gave way to 32";
    for (int i = 0; i < 200; ++i) {
        for (std::uint32_t n : {2U, 3U, 5U, 6U, 11U}) {
            ASSERT_LT(source.Draw(n), n);
        }
    }
}

TEST(StockedDrawTest, BoundsOfZeroAndOneTakeNothing) {
    ScriptedStockSource source({});
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(source.Draw(0), 0U);
        EXPECT_EQ(source.Draw(1), 0U);
    }
    EXPECT_EQ(source.WordsTaken(), 0U);
}

// Pending draws kept as digits go on as a word: for every digit string of a
// few lengths, and for random ones as long as a batch, the word made of them
// gives back exactly those digits.
TEST(WordOfDigitsTest, TheWordGivesBackItsDigits) {
    std::mt19937 fixed(20261215);
    for (std::uint32_t n : {2U, 3U, 7U, 10U, 26U, 94U, 255U, 40000U, 65536U}) {
        const BatchShape shape = BatchShapeOf(n);
        // Whether the word of digits gives them back, one failure reported per bound.
        const auto check = [n](const std::vector<std::uint16_t>& digits) {
            std::uint64_t low =
                WordOfDigits(digits.data(), static_cast<unsigned>(digits.size()), n);
            for (std::uint16_t digit : digits) {
                if (TakeDigit(low, n) != digit) {
                    ADD_FAILURE() << "n = " << n << ", digits " << ::testing::PrintToString(digits);
                    return false;
                }
            }
            return true;
        };
        for (unsigned count = 1; count <= 3 && count <= shape.size; ++count) {
            std::vector<std::uint16_t> digits(count, 0);
            for (;;) { // every string of count digits, counting in base n
                if (!check(digits)) {
                    return;
                }
                unsigned place = 0;
                while (place < count && ++digits[place] == n) {
                    digits[place++] = 0;
                }
                if (place == count || n > 300) { // large bounds: the first run of values only
                    break;
                }
            }
        }
        for (int i = 0; i < 1000; ++i) {
            std::vector<std::uint16_t> digits(1 + fixed() % shape.size);
            for (auto& digit : digits) {
                digit = static_cast<std::uint16_t>(fixed() % n);
            }
            if (!check(digits)) {
                return;
            }
        }
    }
}

// A source that answers each draw as ReferenceDraws works it out, one draw at
// a time in the order asked.
class ReferenceSource final : public RandomSource {
public:
    explicit ReferenceSource(const std::vector<std::uint32_t>& words) : reference_(words) {}
    std::size_t WordsTaken() const { return reference_.WordsTaken(); }

private:
    std::uint32_t DrawUnstocked(std::uint32_t n) override {
        return n <= 1 ? 0 : reference_.Draw(n);
    }
    ReferenceDraws reference_;
};

WordList CountingWords(int count) {
    WordList words;
    for (int i = 0; i < count; ++i) {
        words.push_back("w" + std::to_string(i));
    }
    return words;
}

// A run draws its characters class by class straight from the words, yet
// hands out exactly what one draw at a time gives, across passwords and from
// one run to the next; the draws it leaves for the next run are the only ones
// kept. The classes of each case have sizes of their own (10 digits, 7
// specials, 26 letters unless cut down), as the reference has one batch per size.
TEST(StockedDrawTest, RunsDrawTheirCharactersAsSingleDrawsWould) {
    std::vector<std::uint32_t> words(2, 0);
    std::mt19937 fixed(20261216);
    for (int i = 0; i < 200000; ++i) {
        words.push_back(static_cast<std::uint32_t>(fixed()));
    }
    const WordList small = CountingWords(1000);
    const WordList large = CountingWords(70000);
    struct Case {
        std::string what;
        PasswordOptions options;
        const WordList* words;
    };
    std::vector<Case> cases = {
        {"All, Random", RunOptions(ContentType::All, CaseMode::Random, 99, 50), nullptr},
        {"All, short", RunOptions(ContentType::All, CaseMode::Random, 4, 300), nullptr},
        {"AlphaNumeric, Upper", RunOptions(ContentType::AlphaNumeric, CaseMode::Upper, 7, 40),
         nullptr},
        {"AlphaSpecial, Random", RunOptions(ContentType::AlphaSpecial, CaseMode::Random, 13, 40),
         nullptr},
        {"Alphabets, Lower", RunOptions(ContentType::Alphabets, CaseMode::Lower, 61, 30), nullptr},
        {"Numeric", RunOptions(ContentType::Numeric, CaseMode::Random, 17, 30), nullptr},
        {"SpecialCharacters", RunOptions(ContentType::SpecialCharacters, CaseMode::Random, 5, 30),
         nullptr},
    };
    cases.push_back({"All, one special, no look-alikes",
                     RunOptions(ContentType::All, CaseMode::Random, 31, 40), nullptr});
    cases.back().options.specials = "#";
    cases.back().options.noLookAlikes = true;
    cases.push_back({"All, two words of 1000 first",
                     RunOptions(ContentType::All, CaseMode::Random, 30, 40), &small});
    cases.back().options.useDictionary = true;
    cases.back().options.wordCount = 2;
    cases.back().options.placement = WordPlacement::Prefix;
    cases.push_back({"AlphaNumeric, a word of 70000 last",
                     RunOptions(ContentType::AlphaNumeric, CaseMode::Random, 12, 40), &large});
    cases.back().options.useDictionary = true;
    cases.back().options.placement = WordPlacement::Suffix;

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const WordList& dictionary = test.words != nullptr ? *test.words : WordList{};
        ScriptedStockSource stocked(words);
        ReferenceSource reference(words);
        for (int run = 0; run < 3; ++run) {
            std::vector<std::string> got;
            std::vector<std::string> expected;
            Generate(
                test.options, dictionary,
                [&](GeneratedPassword&& row) { got.push_back(std::move(row.text)); }, stocked);
            Generate(
                test.options, dictionary,
                [&](GeneratedPassword&& row) { expected.push_back(std::move(row.text)); },
                reference);
            ASSERT_EQ(got, expected) << "run " << run;
            for (const DrawBatch& lane : stocked.Stock().lanes) {
                for (unsigned i = 0; i < std::min(lane.next, DrawBatch::kMostDraws); ++i) {
                    ASSERT_EQ(lane.draws[i], 0U) << "a used draw was kept";
                }
            }
        }
        // The reference has taken whole batches only; the run's leftovers are
        // its draws still waiting.
        EXPECT_EQ(stocked.WordsTaken(), reference.WordsTaken());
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
        const ClassPattern pattern = test::DefaultClassPattern(contentType);
        for (int position = 0; position < kLength; ++position) {
            classes_[position] = pattern[static_cast<std::size_t>(position)].charClass;
            sets_[position] = test::CharClassCharacters(classes_[position]);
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

// ---- Chi-square tests of single draws on every path of the real source ----

// Twelve tests, each at a tail probability of 1e-9 / 12, so together they fail
// by chance with a probability of at most about 1e-9. Upper critical values
// by degrees of freedom, computed as above for that probability.
constexpr std::size_t kDrawTests = 12;

double DrawCriticalValue(std::uint32_t degreesOfFreedom) {
    static const std::map<std::uint32_t, double> kCritical = {
        {1, 42.177},   {2, 46.416},   {4, 53.046},   {16, 81.663},   {32, 111.979},   {63, 163.041},
        {93, 208.194}, {95, 211.112}, {99, 216.921}, {271, 447.237}, {999, 1311.654},
    };
    const auto found = kCritical.find(degreesOfFreedom);
    return found == kCritical.end() ? 0.0 : found->second;
}

// Class sizes of every kind, the bounds around powers of two that turn down
// almost half their values, a bound that takes whole words (seen through its
// high and its low bits), and a small draw followed by a large one, which
// must not share bits.
TEST(RandomnessTest, RealSourceDrawsEvenlyOnEveryPath) {
    RandomSource& source = ProcessRandomSource();
    constexpr std::uint32_t kBatchBound = 40000;
    constexpr std::uint32_t kWordBound = 3U << 16;
    static_assert(kBatchBound <= RandomSource::kMostDrawnInBatches);
    static_assert(kWordBound > RandomSource::kMostDrawnInBatches);
    struct Case {
        std::string what;
        std::uint32_t cells;
        std::function<std::uint32_t()> cellOfNextDraw;
    };
    std::vector<Case> cases;
    for (std::uint32_t n : {2U, 3U, 5U, 17U, 33U, 94U, 1000U}) {
        cases.push_back({"n = " + std::to_string(n), n, [&source, n] { return source.Draw(n); }});
    }
    cases.push_back(
        {"n = 40000, by hundreds", 100, [&] { return source.Draw(kBatchBound) / 400; }});
    cases.push_back(
        {"n = 40000, last two digits", 100, [&] { return source.Draw(kBatchBound) % 100; }});
    cases.push_back({"n = 3 * 2^16, top bits", 96, [&] { return source.Draw(kWordBound) >> 11; }});
    cases.push_back({"n = 3 * 2^16, low bits", 64, [&] { return source.Draw(kWordBound) % 64; }});
    cases.push_back({"n = 17, then n = 3 * 2^16", 17 * 16, [&] {
                         const std::uint32_t small = source.Draw(17);
                         return small * 16 + source.Draw(kWordBound) / (kWordBound / 16);
                     }});
    ASSERT_EQ(cases.size(), kDrawTests) << "the critical values assume this many tests";
    constexpr int kDraws = 1'000'000;
    for (const Case& test : cases) {
        std::vector<std::uint64_t> counts(test.cells, 0);
        for (int i = 0; i < kDraws; ++i) {
            const std::uint32_t cell = test.cellOfNextDraw();
            ASSERT_LT(cell, test.cells) << test.what;
            ++counts[cell];
        }
        const double critical = DrawCriticalValue(test.cells - 1);
        ASSERT_GT(critical, 0.0) << "no critical value for " << test.cells - 1
                                 << " degrees of freedom";
        EXPECT_LE(ChiSquare(counts), critical) << test.what;
    }
}

} // namespace
} // namespace zorvane
