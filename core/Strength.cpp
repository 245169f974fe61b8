#include "core/Strength.h"

#include "core/MappedBytes.h"
#include "core/WordEdits.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// One bit a slot, at least eight slots a word, as a power of two.
class HashBits {
public:
    explicit HashBits(std::size_t words)
        : mask_(std::bit_ceil(std::max<std::size_t>(8 * words, 64)) - 1), bits_((mask_ + 1) / 64) {}
    // Sets the hash's bit and answers whether it was set before.
    bool TestAndSet(std::uint64_t hash) {
        const std::uint64_t slot = hash & mask_;
        std::uint64_t& cell = bits_[slot / 64];
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        const bool was = (cell & bit) != 0;
        cell |= bit;
        return was;
    }
    bool Test(std::uint64_t hash) const {
        const std::uint64_t slot = hash & mask_;
        return (bits_[slot / 64] >> (slot % 64) & 1U) != 0;
    }

private:
    std::uint64_t mask_;
    std::vector<std::uint64_t> bits_;
};

// Calls counted(copies) once for every word that stands more than once among
// the rows taken, with how often it stands. A table of millions of strings
// would cost several times the words themselves, so two bitmaps over the
// words' hashes first find the rows whose hash slot comes twice; only those
// few are then sorted and compared as words, so a collision never changes a
// count.
template <typename Taken, typename Counted>
void ForEachRepeatedWord(const WordList& words, Taken taken, Counted counted) {
    // The candidates by hash, then as words: only equal hashes are compared.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> candidates;
    {
        HashBits seen(words.size());
        HashBits seenTwice(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (const std::uint64_t hash = WordHash(words[i]); taken(i) && seen.TestAndSet(hash)) {
                seenTwice.TestAndSet(hash);
            }
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (const std::uint64_t hash = WordHash(words[i]); taken(i) && seenTwice.Test(hash)) {
                candidates.emplace_back(hash, static_cast<std::uint32_t>(i));
            }
        }
    }
    const auto byHashThenWord = [&words](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : words[a.second] < words[b.second];
    };
    std::sort(candidates.begin(), candidates.end(), byHashThenWord);
    for (std::size_t first = 0; first < candidates.size();) {
        std::size_t last = first + 1;
        while (last < candidates.size() && candidates[last].first == candidates[first].first &&
               words[candidates[last].second] == words[candidates[first].second]) {
            ++last;
        }
        if (last - first > 1) {
            counted(last - first);
        }
        first = last;
    }
}

std::size_t MostRepeats(const WordList& words) {
    std::size_t most = words.empty() ? 0 : 1;
    ForEachRepeatedWord(
        words, [](std::size_t) { return true; },
        [&most](std::size_t copies) { most = std::max(most, copies); });
    return most;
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

void WordTally::Lengths::Add(std::size_t length) {
    if (length < kShort) {
        ++shortOnes_[length];
    } else {
        ++longOnes_[length];
    }
}

void WordTally::Lengths::Remove(std::size_t length) {
    if (length < kShort) {
        --shortOnes_[length];
    } else if (const auto found = longOnes_.find(length); --found->second == 0) {
        longOnes_.erase(found);
    }
}

std::size_t WordTally::Lengths::Longest() const {
    if (!longOnes_.empty()) {
        return longOnes_.rbegin()->first;
    }
    for (std::size_t length = kShort; length-- > 0;) {
        if (shortOnes_[length] > 0) {
            return length;
        }
    }
    return 0;
}

WordTally::WordTally(const WordList& words, bool equalWordsTogether) {
    std::vector<bool> undrawableAt(equalWordsTogether ? 0 : words.size());
    std::optional<std::string_view> previous;
    std::size_t run = 0; // copies of previous so far
    const auto runEnded = [&] {
        if (run > 1) {
            ++repeated_[run];
        }
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (std::size_t* undrawable = UndrawableCount(word)) {
            ++*undrawable;
            if (!equalWordsTogether) {
                undrawableAt[i] = true;
            }
            continue;
        }
        ++count_;
        characters_.Add(CharacterCount(word));
        bytes_.Add(word.size());
        if (equalWordsTogether) {
            if (previous == word) {
                ++run;
            } else {
                runEnded();
                previous = word;
                run = 1;
            }
        }
    }
    runEnded();
    if (!equalWordsTogether) {
        ForEachRepeatedWord(
            words, [&undrawableAt](std::size_t i) { return !undrawableAt[i]; },
            [this](std::size_t copies) { ++repeated_[copies]; });
    }
}

std::size_t* WordTally::UndrawableCount(std::string_view word) {
    switch (KindOfWord(word)) {
    case WordKind::Blank:
        return &blank_;
    case WordKind::Hidden:
        return &hidden_;
    case WordKind::Drawable:
        break;
    }
    return nullptr;
}

void WordTally::Added(std::string_view word, std::size_t copiesBefore) {
    if (std::size_t* undrawable = UndrawableCount(word)) {
        ++*undrawable;
        return;
    }
    ++count_;
    characters_.Add(CharacterCount(word));
    bytes_.Add(word.size());
    MoveRepeats(copiesBefore, copiesBefore + 1);
}

void WordTally::Removed(std::string_view word, std::size_t copiesBefore) {
    if (std::size_t* undrawable = UndrawableCount(word)) {
        --*undrawable;
        return;
    }
    --count_;
    characters_.Remove(CharacterCount(word));
    bytes_.Remove(word.size());
    MoveRepeats(copiesBefore, copiesBefore - std::min<std::size_t>(copiesBefore, 1));
}

void WordTally::MoveRepeats(std::size_t from, std::size_t to) {
    if (from >= 2 && --repeated_[from] == 0) {
        repeated_.erase(from);
    }
    if (to >= 2) {
        ++repeated_[to];
    }
}

WordListFigures WordTally::Figures() const {
    const std::size_t mostRepeats =
        repeated_.empty() ? std::min<std::size_t>(count_, 1) : repeated_.rbegin()->first;
    return {count_, characters_.Longest(), mostRepeats, bytes_.Longest()};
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

// Open addressing over one mapped table of 32-bit slots: each slot holds the
// row's number plus one (0 marks a free slot) in its low bits and the top
// bits of the row's hash in the rest, so most rows are told apart without
// reading another row. Four bytes a slot keep the table small enough to stay
// near the processor, and it is one allocation that goes back to the system
// when the count is done.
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
        rowBits_ = static_cast<unsigned>(std::bit_width(rows));
        table_ = MappedBytes(slots * sizeof(std::uint32_t));
        table_.Populate(table_.Capacity()); // the rows reach nearly every page
    }
    RowTable(const RowTable&) = delete;
    RowTable& operator=(const RowTable&) = delete;
    // The tags come from the passwords.
    ~RowTable() { table_.Release(table_.Capacity()); }

    // Sixteen bytes a step, each one multiplication folded into the hash,
    // inline: a row of 99 bytes costs seven steps and no call. The last
    // sixteen bytes are read where they end, over bytes already read. The
    // bytes decide only how fast the count goes, never what it is.
    static std::uint64_t Hash(std::string_view text) {
        constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15U;
        constexpr std::uint64_t kSecond = 0xD6E8FEB86659FD93U;
        std::uint64_t hash = kFirst ^ text.size();
        if (text.size() < 16) {
            std::array<char, 16> padded{};
            std::copy(text.begin(), text.end(), padded.begin());
            return Folded(Folded(Load(padded.data()) ^ hash, Load(padded.data() + 8) ^ kSecond),
                          kFirst);
        }
        const char* const end = text.data() + text.size();
        for (const char* at = text.data(); at + 16 < end; at += 16) {
            hash = Folded(Load(at) ^ hash, Load(at + 8) ^ kSecond) ^ hash;
        }
        hash = Folded(Load(end - 16) ^ hash, Load(end - 8) ^ kSecond) ^ hash;
        return Folded(hash, kFirst);
    }

    // Asks for the slot a hash starts at to be brought into the cache.
    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(table_.Data() + (hash & mask_) * sizeof(std::uint32_t), 1);
    }

    // Whether an earlier row equals rows[row], whose hash is given; if none
    // does, the row is kept.
    bool SeenBefore(const PasswordRows& rows, std::size_t row, std::uint64_t hash) {
        const std::string_view text = rows[row];
        // With 2^31 rows or more no bits are left for a tag, and every row met
        // is compared.
        const std::uint64_t tagBits = 32 - rowBits_;
        const auto tag =
            static_cast<std::uint32_t>(tagBits == 0 ? 0 : (hash >> (64 - tagBits)) << rowBits_);
        const std::uint32_t rowMask =
            rowBits_ == 32 ? 0xFFFFFFFFU : (std::uint32_t{1} << rowBits_) - 1;
        auto* const slots = reinterpret_cast<std::uint32_t*>(table_.Data());
        for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const std::uint32_t held = slots[slot];
            if (held == 0) {
                slots[slot] = tag | static_cast<std::uint32_t>(row + 1);
                return false;
            }
            if ((held & ~rowMask) == tag && rows[(held & rowMask) - 1] == text) {
                return true;
            }
        }
    }

private:
    static std::uint64_t Load(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    // The two halves of the full product, folded into one word.
    static std::uint64_t Folded(std::uint64_t a, std::uint64_t b) {
        __extension__ using Wide = unsigned __int128;
        const Wide product = Wide{a} * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    MappedBytes table_;
    std::size_t mask_ = 0;
    unsigned rowBits_ = 0; // enough for the rows' numbers plus one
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
    std::array<std::uint64_t, kAhead> hashes{};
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
