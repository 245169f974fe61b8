#pragma once
// The order the dictionary manager shows words in.

#include "core/WordList.h"

#include <QCollator>

namespace zorvane::ui {

// The comparison the word list is sorted by: the user's locale, or English
// where the locale is C/POSIX (so "apple" comes before "Banana").
QCollator DictionaryCollator();

// Sorts words by collator. A file the manager wrote is already in order, so
// the common load is one pass; any other is sorted on all cores, where the
// locale allows with words of lower-case a-z sorted by their bytes, and the
// rest through collation keys, which are far cheaper to compare than the
// words themselves.
void SortForDisplay(WordList& words, const QCollator& collator);

} // namespace zorvane::ui
