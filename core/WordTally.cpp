#include "core/WordTally.h"

#include "core/Generator.h"
#include "core/WordEdits.h"
#include "core/untGenLib.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

namespace {

std::size_t LongestWordCharacters(const WordList& words) {
    std::size_t longest = 0;
    for (const std::string_view word : words) {
        longest = std::max(longest, CharacterCount(word));
    }
    return longest;
}

// Whether a and b hold the same bytes. Neighbours in a sorted list mostly
// share their beginnings and differ near their ends, so the last eight bytes
// are compared first, without a call.
bool SameWord(std::string_view a, std::string_view b) {
    constexpr std::size_t kStep = sizeof(std::uint64_t);
    if (a.size() != b.size()) {
        return false;
    }
    if (a.size() < kStep) {
        return a == b;
    }
    std::uint64_t aEnd = 0;
    std::uint64_t bEnd = 0;
    std::memcpy(&aEnd, a.data() + a.size() - kStep, kStep);
    std::memcpy(&bEnd, b.data() + b.size() - kStep, kStep);
    return aEnd == bEnd && std::memcmp(a.data(), b.data(), a.size() - kStep) == 0;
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

} // namespace

WordListFigures MeasureWords(const WordList& words) {
    return {words.size(), LongestWordCharacters(words), MostRepeats(words),
            LongestWordBytes(words)};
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
    if (equalWordsTogether) {
        CountGroupedWords(words, nullptr);
        return;
    }
    std::vector<bool> undrawableAt(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        undrawableAt[i] = !CountIn(words[i]);
    }
    ForEachRepeatedWord(
        words, [&undrawableAt](std::size_t i) { return !undrawableAt[i]; },
        [this](std::size_t copies) { ++repeated_[copies]; });
}

std::optional<WordTally> WordTally::OfGroupedWords(const WordList& words,
                                                   const std::atomic<bool>& stop) {
    WordTally tally;
    if (!tally.CountGroupedWords(words, &stop)) {
        return std::nullopt;
    }
    return tally;
}

// Equal words stand together, so a word's copies are the run it ends.
bool WordTally::CountGroupedWords(const WordList& words, const std::atomic<bool>* stop) {
    // Often enough to give up at once, rare enough to cost nothing.
    constexpr std::size_t kWordsBetweenLooks = std::size_t{1} << 16;
    std::optional<std::string_view> previous;
    std::size_t run = 0; // copies of previous so far
    const auto runEnded = [&] {
        if (run > 1) {
            ++repeated_[run];
        }
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (stop != nullptr && i % kWordsBetweenLooks == 0 && stop->load()) {
            return false;
        }
        const std::string_view word = words[i];
        if (!CountIn(word)) {
            continue;
        }
        if (previous && SameWord(*previous, word)) {
            ++run;
        } else {
            runEnded();
            previous = word;
            run = 1;
        }
    }
    runEnded();
    return true;
}

bool WordTally::CountIn(std::string_view word) {
    const Look look = LookAt(word);
    if (look.undrawable != nullptr) {
        ++*look.undrawable;
        return false;
    }
    ++count_;
    characters_.Add(look.characters);
    bytes_.Add(word.size());
    return true;
}

// A word of printable ASCII, the usual kind, has a character a byte and
// none hidden: one look, eight bytes a step, tells both.
WordTally::Look WordTally::LookAt(std::string_view word) {
    if (AllPrintableAscii(word)) {
        return {IsBlankWord(word) ? &blank_ : nullptr, word.size()};
    }
    switch (KindOfWord(word)) {
    case WordKind::Blank:
        return {&blank_, 0};
    case WordKind::Hidden:
        return {&hidden_, 0};
    case WordKind::Drawable:
        break;
    }
    return {nullptr, CharacterCount(word)};
}

void WordTally::Added(std::string_view word, std::size_t copiesBefore) {
    if (CountIn(word)) {
        MoveRepeats(copiesBefore, copiesBefore + 1);
    }
}

void WordTally::Removed(std::string_view word, std::size_t copiesBefore) {
    const Look look = LookAt(word);
    if (look.undrawable != nullptr) {
        --*look.undrawable;
        return;
    }
    --count_;
    characters_.Remove(look.characters);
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

} // namespace zorvane
