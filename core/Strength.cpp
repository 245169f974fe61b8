#include "core/Strength.h"

#include "core/MappedBytes.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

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

std::size_t LongestWordCharacters(const WordList& words) {
    std::size_t longest = 0;
    for (const std::string_view word : words) {
        longest = std::max(longest, CharacterCount(word));
    }
    return longest;
}

std::uint64_t WordHash(std::string_view word) {
    return std::hash<std::string_view>{}(word);
}

// The longest run of equal values in sorted.
template <typename Sorted, typename Equal>
std::size_t LongestRun(const Sorted& sorted, Equal equal) {
    std::size_t longest = sorted.empty() ? 0 : 1;
    std::size_t run = 1;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        run = equal(sorted[i - 1], sorted[i]) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// A table of millions of strings would cost several times the words
// themselves, so words are counted through sorted 64-bit hashes (8 bytes a
// word). Only words whose hash comes more than once can repeat; those few
// are then compared as words, so a collision never changes the figure.
std::size_t MostRepeats(const WordList& words) {
    std::vector<std::uint64_t> hashes;
    hashes.reserve(words.size());
    for (const std::string_view word : words) {
        hashes.push_back(WordHash(word));
    }
    std::sort(hashes.begin(), hashes.end());
    if (LongestRun(hashes, std::equal_to<>()) <= 1) {
        return words.empty() ? 0 : 1;
    }
    std::vector<std::uint64_t> repeatedHashes;
    for (std::size_t i = 1; i < hashes.size(); ++i) {
        if (hashes[i - 1] == hashes[i] &&
            (repeatedHashes.empty() || repeatedHashes.back() != hashes[i])) {
            repeatedHashes.push_back(hashes[i]);
        }
    }
    std::vector<std::uint64_t>().swap(hashes);
    std::vector<std::uint32_t> candidates;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (std::binary_search(repeatedHashes.begin(), repeatedHashes.end(), WordHash(words[i]))) {
            candidates.push_back(static_cast<std::uint32_t>(i));
        }
    }
    const auto byWord = [&words](std::uint32_t a, std::uint32_t b) { return words[a] < words[b]; };
    std::sort(candidates.begin(), candidates.end(), byWord);
    return LongestRun(candidates,
                      [&words](std::uint32_t a, std::uint32_t b) { return words[a] == words[b]; });
}

// log2 of the chance of the likeliest word, negated: a word listed twice is
// drawn twice as often.
double WordBits(const WordListFigures& words) {
    return std::log2(static_cast<double>(words.count) / static_cast<double>(words.mostRepeats));
}

} // namespace

WordListFigures MeasureWords(const WordList& words) {
    return {words.size(), LongestWordCharacters(words), MostRepeats(words),
            LongestWordBytes(words)};
}

std::optional<int> PasswordStrengthBitsWithFigures(const PasswordOptions& options,
                                                   const WordListFigures& words) {
    if (EmptyNeededClass(options)) {
        return std::nullopt;
    }
    double bits = 0.0;
    std::int64_t generated = options.length;
    if (const std::int32_t wordCount = WordsPerPassword(options); wordCount > 0) {
        if (words.count == 0) {
            return std::nullopt;
        }
        // Each word is its own draw, so their bits add up; the phrase is
        // taken as long as its longest words with every separator. Words
        // come from a file of bounded size, so the product stays far inside
        // 64 bits.
        bits += wordCount * WordBits(words);
        generated -= wordCount * static_cast<std::int64_t>(words.longestCharacters) +
                     (wordCount - 1) * static_cast<std::int64_t>(CharacterCount(options.separator));
    }
    if (generated > 0) {
        bits += GeneratedBits(options, generated);
    }
    // A tiny allowance keeps exact sums such as 8 x log2(2^k) from flooring one bit low.
    return static_cast<int>(std::floor(bits + 1e-9));
}

std::optional<int> PasswordStrengthBits(const PasswordOptions& options, const WordList& words) {
    // Without a word the list plays no part, and is not read.
    return PasswordStrengthBitsWithFigures(options, options.useDictionary ? MeasureWords(words)
                                                                          : WordListFigures{});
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

namespace {

// Open addressing over one mapped table: each slot holds the upper half of a
// row's hash beside the row's number plus one (0 marks a free slot), so most
// rows are told apart without reading another row, and the table is one
// allocation that goes back to the system when the count is done.
class RowTable {
public:
    explicit RowTable(std::size_t rows) {
        if (rows >= std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("Too many rows to compare.");
        }
        std::size_t slots = 16;
        while (slots < 2 * rows) {
            slots *= 2;
        }
        mask_ = slots - 1;
        table_ = MappedBytes(slots * sizeof(std::uint64_t));
        table_.Populate(table_.Capacity()); // the rows reach nearly every page
    }
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;
    // The tags come from the passwords.
    ~RowTable() { table_.Release(table_.Capacity()); }

    static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

    // Asks for the slot a hash starts at to be brought into the cache.
    void Prefetch(std::size_t hash) const {
        __builtin_prefetch(table_.Data() + (hash & mask_) * sizeof(std::uint64_t), 1);
    }

    // Whether an earlier row equals rows[row], whose hash is given; if none
    // does, the row is kept.
    bool SeenBefore(const PasswordRows& rows, std::size_t row, std::size_t hash) {
        const std::string_view text = rows[row];
        const std::uint64_t tag = static_cast<std::uint64_t>(hash) >> 32;
        auto* const slots = reinterpret_cast<std::uint64_t*>(table_.Data());
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const std::uint64_t held = slots[slot];
            if (held == 0) {
                slots[slot] = tag << 32 | (row + 1);
                return false;
            }
            if (held >> 32 == tag && rows[(held & 0xFFFFFFFFU) - 1] == text) {
                return true;
            }
        }
    }

private:
    MappedBytes table_;
    std::size_t mask_ = 0;
};

} // namespace

std::size_t CountRepeatedRows(PasswordRows passwords) {
    if (passwords.size() < 2) {
        return 0;
    }
    RowTable table(passwords.size());
    // A slot is a wait on memory: the slots of the next rows are asked for
    // together before any is read, so the waits overlap. The rows still go
    // in one after another, which keeps the count exact.
    constexpr std::size_t kAhead = 16;
    std::array<std::size_t, kAhead> hashes{};
    std::size_t repeated = 0;
    for (std::size_t first = 0; first < passwords.size(); first += kAhead) {
        const std::size_t count = std::min(kAhead, passwords.size() - first);
        for (std::size_t k = 0; k < count; ++k) {
            hashes[k] = RowTable::Hash(passwords[first + k]);
            table.Prefetch(hashes[k]);
        }
        for (std::size_t k = 0; k < count; ++k) {
            repeated += table.SeenBefore(passwords, first + k, hashes[k]) ? 1 : 0;
        }
    }
    return repeated;
}

} // namespace zorvane
