#pragma once
// The figures of a word list that the strength figure reads: how many words,
// the longest, and the most copies of one word.

#include "core/WordList.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace zorvane {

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
    // As WordTally(words, true), given up (absent) soon after stop is set:
    // a tally made on another thread while this one learns whether equal
    // words do stand together. Only reads the words.
    static std::optional<WordTally> OfGroupedWords(const WordList& words,
                                                   const std::atomic<bool>& stop);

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
        // Inline: a tally of millions of words adds two lengths for each.
        void Add(std::size_t length) {
            if (length < kShort) {
                ++shortOnes_[length];
            } else {
                ++longOnes_[length];
            }
        }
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

    // What one look at a word tells: the count it belongs to when it is not
    // drawable (null when it is), and its characters when it is.
    struct Look {
        std::size_t* undrawable = nullptr;
        std::size_t characters = 0;
    };
    Look LookAt(std::string_view word);
    // Counts word into the figures, or among the undrawable ones; answers
    // whether it is drawable.
    bool CountIn(std::string_view word);
    // False when stop was set before the end.
    bool CountGroupedWords(const WordList& words, const std::atomic<bool>* stop);
    // One word went from `from` copies to `to`.
    void MoveRepeats(std::size_t from, std::size_t to);
};

} // namespace zorvane
