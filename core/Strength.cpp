#include "core/Strength.h"

#include "core/BuiltInWords.h"
#include "core/untGenLib.h"

#include <cmath>
#include <cstdint>

namespace zorvane {

namespace {

// Bits from the generated characters alone: one period of the class pattern
// summed and scaled, plus the partial tail.
double GeneratedBits(const PasswordOptions& options, std::int64_t count) {
    constexpr auto kPeriod = static_cast<std::int64_t>(ClassPattern::kPeriod);
    const CharacterSets sets = CharacterSetsFor(options);
    const ClassPattern pattern(options.contentType, sets);
    double periodBits = 0.0;
    double tailBits = 0.0;
    for (std::int64_t i = 0; i < kPeriod; ++i) {
        const double bits =
            std::log2(static_cast<double>(pattern[static_cast<std::size_t>(i)].characters.size()));
        periodBits += bits;
        if (i < count % kPeriod) {
            tailBits += bits;
        }
    }
    return static_cast<double>(count / kPeriod) * periodBits + tailBits;
}

// log2 of the chance of the likeliest word, negated: a word listed twice is
// drawn twice as often.
double WordBits(const WordListFigures& words) {
    return std::log2(static_cast<double>(words.count) / static_cast<double>(words.mostRepeats));
}

// The digit's bits: each of its digits after each of the words, every
// outcome as likely as the next.
double WordDigitBits(const PasswordOptions& options, std::int32_t wordCount) {
    if (!CarriesWordDigit(options)) {
        return 0.0;
    }
    const std::size_t digits = CharacterSetsFor(options).digits.size();
    return std::log2(static_cast<double>(digits) * static_cast<double>(wordCount));
}

} // namespace

std::optional<int> PasswordStrengthBitsWithFigures(const PasswordOptions& options,
                                                   const WordListFigures& words) {
    if (EmptyNeededClass(options)) {
        return std::nullopt;
    }
    double bits = 0.0;
    std::int64_t generated = options.length;
    if (const std::int32_t wordCount = WordsPerPassword(options); wordCount > 0) {
        const WordListFigures& drawn =
            options.wordSource == WordSource::BuiltIn ? BuiltInWordFigures() : words;
        if (drawn.count == 0) {
            return std::nullopt;
        }
        // Each word is its own draw, so their bits add up; the phrase is
        // taken as long as its longest words with every separator. Words
        // come from a file of bounded size, so the product stays far inside
        // 64 bits. Capitalising is the same for every draw, so it adds
        // nothing.
        bits += wordCount * WordBits(drawn) + WordDigitBits(options, wordCount);
        generated -=
            wordCount * static_cast<std::int64_t>(drawn.longestCharacters) +
            (wordCount - 1) * static_cast<std::int64_t>(CharacterCount(options.separator)) +
            (CarriesWordDigit(options) ? 1 : 0);
        if (options.wordsOnly) {
            generated = 0;
        }
    }
    if (generated > 0) {
        bits += GeneratedBits(options, generated);
    }
    // A tiny allowance keeps exact sums such as 8 x log2(2^k) from flooring one bit low.
    return static_cast<int>(std::floor(bits + 1e-9));
}

std::optional<int> PasswordStrengthBits(const PasswordOptions& options, const WordList& words) {
    // Without a word the list plays no part, and is not read.
    return PasswordStrengthBitsWithFigures(
        options, DrawsFromDictionary(options) ? MeasureWords(words) : WordListFigures{});
}

StrengthLevel LevelForBits(int bits) {
    if (bits < 40) {
        return StrengthLevel::Poor;
    }
    if (bits < 75) {
        return StrengthLevel::Weak;
    }
    return bits < 100 ? StrengthLevel::Good : StrengthLevel::Excellent;
}

} // namespace zorvane
