#include "ui/LocaleSort.h"

#include "ui/TextConversions.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zorvane::ui {

namespace {

using KeyedRow = std::pair<QCollatorSortKey, std::size_t>;

bool KeyLess(const KeyedRow& a, const KeyedRow& b) {
    return a.first.compare(b.first) < 0;
}

// Collation keys of words[first, last), sorted. Each worker makes its own
// collator, so no collator is shared between threads.
std::vector<KeyedRow> SortedKeys(const WordList& words, std::size_t first, std::size_t last,
                                 const QLocale& locale) {
    const QCollator collator(locale);
    std::vector<KeyedRow> keys;
    keys.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) {
        keys.emplace_back(collator.sortKey(ToQString(words[i])), i);
    }
    std::sort(keys.begin(), keys.end(), KeyLess);
    return keys;
}

// The words in key order: slices keyed and sorted on all cores, then merged.
void SortByKeys(WordList& words, const QLocale& locale) {
    constexpr std::size_t kLeastSlice = 50000;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t slices = std::clamp<std::size_t>(words.size() / kLeastSlice, 1, cores);
    std::vector<std::vector<KeyedRow>> sorted(slices);
    {
        std::vector<std::jthread> workers;
        for (std::size_t slice = 0; slice < slices; ++slice) {
            workers.emplace_back([&, slice] {
                sorted[slice] = SortedKeys(words, words.size() * slice / slices,
                                           words.size() * (slice + 1) / slices, locale);
            });
        }
    }
    std::vector<KeyedRow> merged = std::move(sorted.front());
    for (std::size_t slice = 1; slice < slices; ++slice) {
        std::vector<KeyedRow> next;
        next.reserve(merged.size() + sorted[slice].size());
        std::merge(merged.begin(), merged.end(), sorted[slice].begin(), sorted[slice].end(),
                   std::back_inserter(next), KeyLess);
        merged = std::move(next);
        sorted[slice] = {};
    }
    std::vector<std::uint32_t> order(merged.size());
    std::transform(merged.begin(), merged.end(), order.begin(),
                   [](const KeyedRow& row) { return static_cast<std::uint32_t>(row.second); });
    merged = {};
    WordList ordered;
    ordered.reserve(words.size(), words.ByteCount());
    for (const std::uint32_t row : order) {
        ordered.push_back(words[row]);
    }
    words = std::move(ordered);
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

bool IsLowerCaseLetters(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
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

// One pass that stops at the first word out of order. Where the locale allows,
// two words of lower-case letters are compared by their bytes, which is far
// cheaper than the collator; any other pair goes through the collator.
bool IsSortedForDisplay(const WordList& words, const QCollator& collator) {
    const bool lettersByBytes = LowerCaseLettersSortAsBytes(collator);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view previous = words[i - 1];
        const std::string_view current = words[i];
        if (lettersByBytes && IsLowerCaseLetters(previous) && IsLowerCaseLetters(current)) {
            if (current < previous) {
                return false;
            }
        } else if (collator.compare(ToQString(current), ToQString(previous)) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void SortForDisplay(WordList& words, const QCollator& collator) {
    if (!IsSortedForDisplay(words, collator)) {
        SortByKeys(words, collator.locale());
    }
}

} // namespace zorvane::ui
