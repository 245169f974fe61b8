#pragma once
// How strong the passwords of given settings are. The class of every character
// is fixed by its position and the letter case by the letter's order, so the
// only freedom is the character within its class and the word drawn: the
// min-entropy is known exactly from the settings, without sampling.

#include "core/Generator.h"
#include "core/WordList.h"
#include "core/WordTally.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorvane {

enum class StrengthLevel { Poor, Weak, Good, Excellent };
// Whole bits of min-entropy of one password of options, or absent when the
// settings cannot make a password (a word is asked for and there is none, or
// RunRefusalFor finds a reason). Each generated character adds log2
// of its class's size after the options' exclusions. With words, the longest
// word is assumed for each (fewest generated characters) and each word adds
// log2 of the word count divided by the most repeats of one word, so the
// figure is never flattering. Mixed, the generated characters count as one
// of the MixedStringsLog2 strings, all equally likely.
std::optional<int> PasswordStrengthBitsWithFigures(const PasswordOptions& options,
                                                   const WordListFigures& words);
std::optional<int> PasswordStrengthBits(const PasswordOptions& options, const WordList& words);

// Below 40 Poor, below 75 Weak, below 100 Good, otherwise Excellent.
StrengthLevel LevelForBits(int bits);

// log2 of how many strings of length characters, drawn from classes of the
// given sizes together, hold at least one character of every class: counted
// by inclusion-exclusion over the classes left out. With fewer characters
// than classes, every string of the alphabet counts (see MixedLengthTooShort).
long double MixedStringsLog2(const std::vector<std::size_t>& classSizes, std::int64_t length);

} // namespace zorvane
