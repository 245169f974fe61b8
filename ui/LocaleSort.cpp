#include "ui/LocaleSort.h"

#include "core/EightBytes.h"
#include "core/MappedBytes.h"
#include "ui/SortSliceStart.h"
#include "ui/TextConversions.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <numeric>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zorvane::ui {

namespace {

using Rows = std::vector<std::uint32_t>;

// Room for count values, on huge pages when large: filling a table of ten
// million rows then costs few page faults.
template <typename Value> std::vector<Value> LargeTable(std::size_t count) {
    std::vector<Value> table;
    table.reserve(count);
    AskForHugePages(table.data(), count * sizeof(Value));
    return table;
}

// How many slices count entries are sorted in: one per core, none too small
// to be worth a thread.
std::size_t SliceCount(std::size_t count) {
    constexpr std::size_t kLeastSlice = 50000;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(count / kLeastSlice, 1, cores);
}

// Runs work(slice) for every slice, each on a thread of its own, and waits for
// all of them. An exception must not end a thread, which would end the
// program: a worker's failure (running out of memory) is kept, and thrown
// again here on the calling thread once every worker has ended.
template <typename Work> void OnThreads(std::size_t slices, Work work) {
    std::vector<std::exception_ptr> failures(slices);
    {
        std::vector<std::jthread> workers;
        workers.reserve(slices);
        for (std::size_t slice = 0; slice < slices; ++slice) {
            workers.emplace_back([&, slice] {
                try {
                    SortSliceStarting();
                    work(slice);
                } catch (...) {
                    failures[slice] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

// Splits [0, count) into slices, one per core, has sortSlice(first, last)
// sort each on its own thread, and merges the sorted slices by less.
template <typename Row, typename SortSlice, typename Less>
std::vector<Row> SortedOnAllCores(std::size_t count, SortSlice sortSlice, Less less) {
    const std::size_t slices = SliceCount(count);
    std::vector<std::vector<Row>> sorted(slices);
    OnThreads(slices, [&](std::size_t slice) {
        sorted[slice] = sortSlice(count * slice / slices, count * (slice + 1) / slices);
    });
    std::vector<Row> merged = std::move(sorted.front());
    for (std::size_t slice = 1; slice < slices; ++slice) {
        std::vector<Row> next;
        next.reserve(merged.size() + sorted[slice].size());
        std::merge(merged.begin(), merged.end(), sorted[slice].begin(), sorted[slice].end(),
                   std::back_inserter(next), less);
        merged = std::move(next);
        sorted[slice] = {};
    }
    return merged;
}

using KeyedRow = std::pair<QCollatorSortKey, std::uint32_t>;

bool KeyLess(const KeyedRow& a, const KeyedRow& b) {
    return a.first.compare(b.first) < 0;
}

// The rows in the collator's order, through collation keys, which are far
// cheaper to compare than the words. Each worker makes its own collator, so
// no collator is shared between threads.
Rows InKeyOrder(const WordList& words, const Rows& rows, const QLocale& locale, bool& tied) {
    const auto sortSlice = [&](std::size_t first, std::size_t last) {
        const QCollator collator(locale);
        std::vector<KeyedRow> keys;
        keys.reserve(last - first);
        for (std::size_t i = first; i < last; ++i) {
            keys.emplace_back(collator.sortKey(ToQString(words[rows[i]])), rows[i]);
        }
        std::sort(keys.begin(), keys.end(), KeyLess);
        return keys;
    };
    std::vector<KeyedRow> keys = SortedOnAllCores<KeyedRow>(rows.size(), sortSlice, KeyLess);
    for (std::size_t i = 1; i < keys.size() && !tied; ++i) {
        tied = keys[i - 1].first.compare(keys[i].first) == 0 &&
               words[keys[i - 1].second] != words[keys[i].second];
    }
    Rows order(keys.size());
    std::transform(keys.begin(), keys.end(), order.begin(),
                   [](const KeyedRow& row) { return row.second; });
    return order;
}

// Words of lower-case letters are sorted by their bytes six letters at a
// time, each chunk as a number in the high half of a 64-bit entry whose low
// half is the row: the entries sort as plain integers, with no look into the
// words, and only rows that tie on a chunk go on to the next one.
constexpr std::size_t kChunkLetters = 6; // 27 to the 6th fits in 32 bits

// Letters [at, at + 6) as a number that orders as their bytes do: base 27,
// with 0 past the word's end, so a shorter word comes first.
std::uint64_t ChunkCode(std::string_view word, std::size_t at) {
    std::uint64_t code = 0;
    for (std::size_t i = at; i < at + kChunkLetters; ++i) {
        code = code * 27 + (i < word.size() ? static_cast<std::uint64_t>(word[i] - 'a' + 1) : 0);
    }
    return code;
}

std::uint32_t RowOf(std::uint64_t entry) {
    return static_cast<std::uint32_t>(entry);
}

std::uint64_t ChunkEntry(const WordList& words, std::uint32_t row, std::size_t at) {
    return ChunkCode(words[row], at) << 32 | row;
}

// Slices sorted on all cores in place, then merged in place.
void SortInPlaceOnAllCores(std::vector<std::uint64_t>& entries) {
    const std::size_t slices = SliceCount(entries.size());
    const auto bound = [&](std::size_t slice) {
        return entries.begin() + static_cast<std::ptrdiff_t>(entries.size() * slice / slices);
    };
    OnThreads(slices, [&](std::size_t slice) { std::sort(bound(slice), bound(slice + 1)); });
    for (std::size_t slice = 1; slice < slices; ++slice) {
        std::inplace_merge(entries.begin(), bound(slice), bound(slice + 1));
    }
}

// Entries [first, last) that agree on every letter before at.
struct TiedRun {
    std::size_t first;
    std::size_t last;
    std::size_t at;
};

// Queues each run of entries in [first, last) that tie on their chunk and
// whose words go on past it, to be sorted on the chunk from next.
void QueueTiedRuns(const std::vector<std::uint64_t>& entries, std::size_t first, std::size_t last,
                   std::size_t next, std::vector<TiedRun>& queue) {
    while (first < last) {
        const std::uint64_t chunk = entries[first] >> 32;
        std::size_t end = first + 1;
        while (end < last && entries[end] >> 32 == chunk) {
            ++end;
        }
        if (end - first > 1 && chunk % 27 != 0) { // a chunk ending in 0 ends the words
            queue.push_back({first, end, next});
        }
        first = end;
    }
}

// The rows in the byte order of their words, all made of lower-case letters.
// A queue rather than recursion, as hand-edited duplicates of a long word tie
// for as many chunks as they have.
Rows InByteOrder(const WordList& words, Rows rows) {
    std::vector<std::uint64_t> entries = LargeTable<std::uint64_t>(rows.size());
    entries.resize(rows.size());
    std::transform(rows.begin(), rows.end(), entries.begin(),
                   [&](std::uint32_t row) { return ChunkEntry(words, row, 0); });
    rows = {};
    SortInPlaceOnAllCores(entries);
    std::vector<TiedRun> queue;
    QueueTiedRuns(entries, 0, entries.size(), kChunkLetters, queue);
    while (!queue.empty()) {
        const TiedRun run = queue.back();
        queue.pop_back();
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(run.first);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(run.last);
        std::for_each(first, last, [&](std::uint64_t& entry) {
            entry = ChunkEntry(words, RowOf(entry), run.at);
        });
        std::sort(first, last);
        QueueTiedRuns(entries, run.first, run.last, run.at + kChunkLetters, queue);
    }
    Rows order = LargeTable<std::uint32_t>(entries.size());
    order.resize(entries.size());
    std::transform(entries.begin(), entries.end(), order.begin(), RowOf);
    return order;
}

void Reorder(WordList& words, const Rows& order) {
    WordList ordered;
    ordered.reserve(words.size() + kEditRoomWords, words.ByteCount() + kEditRoomBytes);
    for (const std::uint32_t row : order) {
        ordered.push_back(words[row]);
    }
    words = std::move(ordered);
}

Rows AllRows(const WordList& words) {
    Rows rows(words.size());
    std::iota(rows.begin(), rows.end(), std::uint32_t{0});
    return rows;
}

} // namespace

QCollator DictionaryCollator() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return QCollator(locale);
}

namespace {

// Eight bytes of a to z, or not: each byte's top bit, after adding to it,
// says whether it reached a and whether it passed z. A byte with its top
// bit set is no letter and could carry into the next, so it is ruled out
// first.
bool AllLowerCaseLetters(std::uint64_t chunk) {
    const std::uint64_t reachedA = chunk + kEachByteOne * (0x80 - 'a');
    const std::uint64_t passedZ = chunk + kEachByteOne * (0x80 - 'z' - 1);
    return (chunk & kEachByteTop) == 0 && (reachedA & ~passedZ & kEachByteTop) == kEachByteTop;
}

// Eight bytes a step: checking the order of millions of words looks at each.
// A word's last eight bytes cover what the steps leave over.
bool IsLowerCaseLetters(std::string_view word) {
    constexpr std::size_t kStep = sizeof(std::uint64_t);
    if (word.size() < kStep) {
        return !word.empty() &&
               std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    }
    const auto lettersAt = [&word](std::size_t at) {
        return AllLowerCaseLetters(EightBytesAt(word.data() + at));
    };
    for (std::size_t at = 0; at + kStep <= word.size(); at += kStep) {
        if (!lettersAt(at)) {
            return false;
        }
    }
    return word.size() % kStep == 0 || lettersAt(word.size() - kStep);
}

// Whether words of lower-case ASCII letters sort under collator as their bytes
// do. Most locales keep a to z in order, but some move a letter (Estonian z,
// Lithuanian y) or sort a pair of letters as one (Danish aa, Czech ch, the
// three-letter Hungarian dzs). Every word of up to three letters, listed in
// byte order, shows each of these; the check costs milliseconds.
bool LowerCaseLettersSortAsBytes(const QCollator& collator) {
    QString previous;
    QString word;
    // A depth-first walk lists the words in byte order: "a", "aa", "aaa", "aab"...
    const auto inOrder = [&](auto&& self, int depth) -> bool {
        for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
            word.append(QChar(letter));
            if (collator.compare(previous, word) >= 0) {
                return false;
            }
            previous = word;
            if (depth < 3 && !self(self, depth + 1)) {
                return false;
            }
            word.chop(1);
        }
        return true;
    };
    return inOrder(inOrder, 1);
}

struct Sortedness {
    bool sorted = true;
    bool tied = false; // two different words the collator finds equal stand side by side
};

// One pass that stops at the first word out of order. Where the locale allows,
// two words of lower-case letters are compared by their bytes, which is far
// cheaper than the collator, and two different ones never tie; any other pair
// goes through the collator.
Sortedness IsSortedForDisplay(const WordList& words, const QCollator& collator,
                              bool lettersByBytes) {
    Sortedness order;
    // Each word is looked at once for its letters, as the current word and
    // then kept as the previous one.
    bool previousLetters = !words.empty() && lettersByBytes && IsLowerCaseLetters(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view previous = words[i - 1];
        const std::string_view current = words[i];
        const bool currentLetters = lettersByBytes && IsLowerCaseLetters(current);
        const bool bothLetters = previousLetters && currentLetters;
        previousLetters = currentLetters;
        if (bothLetters) {
            if (current < previous) {
                return {false, order.tied};
            }
        } else if (const int sign = collator.compare(ToQString(current), ToQString(previous));
                   sign < 0) {
            return {false, order.tied};
        } else if (sign == 0 && current != previous) {
            order.tied = true;
        }
    }
    return order;
}

// Where lower-case letters sort as bytes, a list that is mostly such words
// needs no collation keys for them: they are sorted by their bytes, the rest
// by keys, and the two runs merged in one pass with the collator. Two of the
// rest side by side stood so among the rest, where the keys told their ties;
// a word of letters and one of the rest side by side are compared again.
Rows InLettersThenMergedOrder(const WordList& words, const QCollator& collator, bool& tied) {
    Rows letters = LargeTable<std::uint32_t>(words.size());
    Rows others;
    for (std::uint32_t row = 0; row < words.size(); ++row) {
        (IsLowerCaseLetters(words[row]) ? letters : others).push_back(row);
    }
    letters = InByteOrder(words, std::move(letters));
    others = InKeyOrder(words, others, collator.locale(), tied);
    Rows order = LargeTable<std::uint32_t>(words.size());
    std::merge(letters.begin(), letters.end(), others.begin(), others.end(),
               std::back_inserter(order), [&](std::uint32_t a, std::uint32_t b) {
                   return collator.compare(ToQString(words[a]), ToQString(words[b])) < 0;
               });
    for (std::size_t i = 1; i < order.size() && !tied && !others.empty(); ++i) {
        const std::string_view previous = words[order[i - 1]];
        const std::string_view current = words[order[i]];
        tied = IsLowerCaseLetters(previous) != IsLowerCaseLetters(current) &&
               collator.compare(ToQString(previous), ToQString(current)) == 0;
    }
    return order;
}

} // namespace

std::optional<bool> InDisplayOrder(const WordList& words, const QCollator& collator) {
    const Sortedness order =
        IsSortedForDisplay(words, collator, LowerCaseLettersSortAsBytes(collator));
    if (!order.sorted) {
        return std::nullopt;
    }
    return !order.tied;
}

bool SortForDisplay(WordList& words, const QCollator& collator) {
    if (const std::optional<bool> equalWordsTogether = InDisplayOrder(words, collator)) {
        return *equalWordsTogether;
    }
    return SortOutOfOrder(words, collator);
}

bool SortOutOfOrder(WordList& words, const QCollator& collator) {
    const bool lettersByBytes = LowerCaseLettersSortAsBytes(collator);
    bool tied = false;
    Reorder(words, lettersByBytes ? InLettersThenMergedOrder(words, collator, tied)
                                  : InKeyOrder(words, AllRows(words), collator.locale(), tied));
    return !tied;
}

bool FoldsAsciiCase(const QCollator& collator) {
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString lower(QChar{letter});
        if (collator.compare(QStringLiteral("x") + lower + QStringLiteral("x"),
                             QStringLiteral("x") + lower.toUpper() + QStringLiteral("x")) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace zorvane::ui
