#pragma once
// The order the dictionary manager shows words in.

#include "core/WordList.h"

#include <QCollator>

namespace zorvane::ui {

// The comparison the word list is sorted by: the user's locale, or English
// where the locale is C/POSIX (so "apple" comes before "Banana").
QCollator DictionaryCollator();

// Sorts words by collator. A file the manager wrote is already in order, so
// the common load is one pass; any other is sorted through collation keys,
// which are far cheaper to compare than the words themselves, on all cores.
void SortForDisplay(WordList& words, const QCollator& collator);

} // namespace zorvane::ui
