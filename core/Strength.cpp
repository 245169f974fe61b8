#include "core/Strength.h"

#include "core/untGenLib.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zorvane {

namespace {

// Bits from the generated characters alone: one period of the class pattern
// summed and scaled, plus the partial tail.
double GeneratedBits(ContentType contentType, std::int64_t count) {
    constexpr auto kPeriod = static_cast<std::int64_t>(ClassPattern::kPeriod);
    const ClassPattern pattern(contentType);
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

std::size_t LongestWordCharacters(const WordList& words) {
    std::size_t longest = 0;
    for (const auto& word : words) {
        longest = std::max(longest, CharacterCount(word));
    }
    return longest;
}

// log2 of the chance of the likeliest word, negated: a word listed twice is
// drawn twice as often.
double WordBits(const WordList& words) {
    std::unordered_map<std::string_view, std::size_t> counts;
    std::size_t mostRepeats = 0;
    for (const auto& word : words) {
        mostRepeats = std::max(mostRepeats, ++counts[word]);
    }
    return std::log2(static_cast<double>(words.size()) / static_cast<double>(mostRepeats));
}

} // namespace

std::optional<int> PasswordStrengthBits(const PasswordOptions& options, const WordList& words) {
    double bits = 0.0;
    std::int64_t generated = options.length;
    if (options.useDictionary) {
        if (words.empty()) {
            return std::nullopt;
        }
        bits += WordBits(words);
        generated -= static_cast<std::int64_t>(LongestWordCharacters(words));
    }
    if (generated > 0) {
        bits += GeneratedBits(options.contentType, generated);
    }
    // A tiny allowance keeps exact sums such as 8 x log2(2^k) from flooring one bit low.
    return static_cast<int>(std::floor(bits + 1e-9));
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

std::size_t CountRepeatedRows(std::span<const std::string> passwords) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(passwords.size());
    std::size_t repeated = 0;
    for (const auto& password : passwords) {
        if (!seen.insert(password).second) {
            ++repeated;
        }
    }
    return repeated;
}

} // namespace zorvane
