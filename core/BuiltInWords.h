#pragma once
// The word list passphrases draw from: common English words of 3 to 9
// lower-case letters, compiled in so that a passphrase needs no file.

#include "core/WordList.h"
#include "core/WordTally.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace zorvane {

// Sorted and distinct; the views point into static storage.
std::span<const std::string_view> BuiltInWords();

std::size_t BuiltInWordCount();

// The same words as a WordList, made on first use and kept.
const WordList& BuiltInWordList();

// Their figures for the strength line and the memory bound, measured once.
const WordListFigures& BuiltInWordFigures();

} // namespace zorvane
