#pragma once
// The order the dictionary manager shows words in.

#include "core/WordList.h"

#include <QCollator>

#include <optional>

namespace zorvane::ui {

// The comparison the word list is sorted by: the user's locale, or English
// where the locale is C/POSIX (so "apple" comes before "Banana").
QCollator DictionaryCollator();

// Sorts words by collator. A file the manager wrote is already in order, so
// the common load is one pass; any other is sorted on all cores, where the
// locale allows with words of lower-case a-z sorted by their bytes, and the
// rest through collation keys, which are far cheaper to compare than the
// words themselves.
// A failure on any of the threads (running out of memory) is thrown here, on
// the calling thread, and leaves words as they were.
// Answers whether equal words now stand together: false only when the
// collator finds two different words equal (a hand-edited file's ties), so
// that copies of one word may stand apart.
bool SortForDisplay(WordList& words, const QCollator& collator);

// Whether words are in collator's order already, without changing them:
// absent when they are not, and otherwise whether equal words stand
// together, as SortForDisplay answers.
std::optional<bool> InDisplayOrder(const WordList& words, const QCollator& collator);

// SortForDisplay for words InDisplayOrder found out of order: sorts without
// looking at the order again.
bool SortOutOfOrder(WordList& words, const QCollator& collator);

// Whether collator, blind to letter case, finds every ASCII letter equal to
// its capital, so that words equal ignoring ASCII case sort together under
// it. Not so where a capital is another letter's (the Turkish dotless i).
bool FoldsAsciiCase(const QCollator& collator);

} // namespace zorvane::ui
