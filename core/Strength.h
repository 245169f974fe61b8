#pragma once
// How strong the passwords of given settings are. The class of every character
// is fixed by its position and the letter case by the letter's order, so the
// only freedom is the character within its class and the word drawn: the
// min-entropy is known exactly from the settings, without sampling.

#include "core/Generator.h"
#include "core/PasswordBlock.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

enum class StrengthLevel { Poor, Weak, Good, Excellent };

// What the strength figure needs from a word list. Working it out reads every
// word, so a window keeps it and works it out again only when the words change.
struct WordListFigures {
    std::size_t count = 0;
    std::size_t longestCharacters = 0; // in code points
    std::size_t mostRepeats = 0;       // of any one word; 0 without words
    std::size_t longestBytes = 0;      // for the memory bound of a run
    bool operator==(const WordListFigures&) const = default;
};
WordListFigures MeasureWords(const WordList& words);

// The figures of the words generation may draw (IsDrawableWord), measured
// once and then kept up to date through each add and remove, so that a
// change to ten million words costs no new measure.
class WordTally {
public:
    WordTally() = default;
    // Reads every word once; faster when the caller knows that equal words
    // stand together (a sorted list).
    explicit WordTally(const WordList& words, bool equalWordsTogether = false);

    // Call when word joins or leaves a list that held copiesBefore copies of it.
    void Added(std::string_view word, std::size_t copiesBefore);
    void Removed(std::string_view word, std::size_t copiesBefore);

    // As MeasureWords gives them for the drawable words.
    WordListFigures Figures() const;
    // Words left out of the figures for their hidden characters.
    std::size_t HiddenWords() const { return hidden_; }
    // Blank lines of the file, left out of the figures as no words at all.
    std::size_t BlankWords() const { return blank_; }

    bool operator==(const WordTally&) const = default;

private:
    // How many words have each length; most words are short.
    class Lengths {
    public:
        void Add(std::size_t length);
        void Remove(std::size_t length);
        std::size_t Longest() const;
        bool operator==(const Lengths&) const = default;

    private:
        static constexpr std::size_t kShort = 64;
        std::size_t shortOnes_[kShort] = {};
        std::map<std::size_t, std::size_t> longOnes_;
    };

    std::size_t count_ = 0;
    std::size_t hidden_ = 0;
    std::size_t blank_ = 0;
    Lengths characters_;
    Lengths bytes_;
    // For each number of copies from two up, how many different words stand
    // that often; a word without copies needs no entry.
    std::map<std::size_t, std::size_t> repeated_;

    // The count word belongs to when it is not drawable; null when it is.
    std::size_t* UndrawableCount(std::string_view word);
    // One word went from `from` copies to `to`.
    void MoveRepeats(std::size_t from, std::size_t to);
};

// Whole bits of min-entropy of one password of options, or absent when the
// settings cannot make a password (a word is asked for and there is none, or
// EmptyNeededClass finds a class empty). Each generated character adds log2
// of its class's size after the options' exclusions. With words, the longest
// word is assumed for each (fewest generated characters) and each word adds
// log2 of the word count divided by the most repeats of one word, so the
// figure is never flattering.
std::optional<int> PasswordStrengthBitsWithFigures(const PasswordOptions& options,
                                                   const WordListFigures& words);
std::optional<int> PasswordStrengthBits(const PasswordOptions& options, const WordList& words);

// Below 40 Poor, below 75 Weak, below 100 Good, otherwise Excellent.
StrengthLevel LevelForBits(int bits);

// Rows whose password equals that of an earlier row.
std::size_t CountRepeatedRows(PasswordRows passwords);

} // namespace zorvane
