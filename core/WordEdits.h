#pragma once
// The rules for editing the dictionary's words. They report outcomes; the
// windows put them into words.

#include "core/WordList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

enum class AddWordResult { Added, EmptyWord, Duplicate };

struct AddWordOutcome {
    AddWordResult result;
    std::string word; // the word to add, for Added
};

// Whether typed may join words: trims bytes <= 32 from both ends, refuses an
// empty word or one equal to a present word ignoring ASCII case. Changes
// nothing, so a caller that keeps its words in order can put it in its place.
AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed);

// CheckNewWord, then appends the word when it may be added.
AddWordOutcome AddWord(WordList& words, std::string_view typed);

// Removes the selected word. Returns the selection afterwards: the last word
// when any remain. Nothing happens without a selection or words.
std::optional<std::size_t> RemoveWord(WordList& words, std::optional<std::size_t> selected);

} // namespace zorvane
