#pragma once
// The rules for editing the dictionary's words. They report outcomes; the
// windows put them into words.

#include "core/WordList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// TooLarge: the file would grow beyond what the program reads back.
// HiddenCharacters: the word holds characters that do not show as they are.
enum class AddWordResult { Added, EmptyWord, Duplicate, HiddenCharacters, TooLarge };

struct AddWordOutcome {
    AddWordResult result;
    std::string word; // the word to add, for Added
};

// Whether typed may join words: trims bytes <= 32 from both ends, refuses an
// empty word, a word with hidden characters, one equal to a present word
// ignoring ASCII case, and one that would make the dictionary file larger
// than the program reads. Changes nothing, so a caller that keeps its words
// in order can put it in its place.
AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed);
// The same with the caller's own search for a present word equal to the
// trimmed candidate ignoring ASCII case, for a list that can answer without
// comparing every word.
AddWordOutcome CheckNewWord(const WordList& words, std::string_view typed,
                            const std::function<bool(std::string_view)>& hasDuplicate);

// Whether the words from first to last hold candidate, ignoring ASCII case.
bool HoldsIgnoringAsciiCase(const WordList& words, std::string_view candidate,
                            std::size_t first = 0, std::size_t last = SIZE_MAX);

// Removes the selected word. Returns the selection afterwards: the last word
// when any remain. Nothing happens without a selection or words.
std::optional<std::size_t> RemoveWord(WordList& words, std::optional<std::size_t> selected);

// Whether the UTF-8 word holds a character that shows as something other
// than it is, or as nothing: a control character (ESC, BEL, TAB), a format
// character (U+202E, a zero-width joiner), any other default-ignorable code
// point (a variation selector, a Hangul filler), or a space other than the
// ASCII blank (U+00A0, U+3000). A password holding one differs from what the
// user sees, and typed as seen it would not work. The characters come from
// the Unicode data, made into a table when the program is built.
bool HasHiddenCharacters(std::string_view word);

// The word with each hidden character written as <U+XXXX>, so that a list
// shows what the word holds and in its true order.
std::string WithHiddenCharactersShown(std::string_view word);

// Whether the word is empty or ASCII blanks alone: what a blank line of the
// file reads as. It stays in the file but is no word to draw. Inline, as it
// is asked of every word and answers at the first letter of most.
inline bool IsBlankWord(std::string_view word) {
    return word.find_first_not_of(' ') == std::string_view::npos;
}

// The one rule for which words of the file a password may take: neither
// blank nor holding hidden characters. Everything that draws words, counts
// them for the strength or decides that there are none follows it; the kind
// of an undrawable word decides how the user is told.
enum class WordKind { Drawable, Blank, Hidden };
WordKind KindOfWord(std::string_view word);
inline bool IsDrawableWord(std::string_view word) {
    return KindOfWord(word) == WordKind::Drawable;
}

// The words RemoveUndrawableWords took out, by kind: a dictionary of blank
// lines alone is empty to the user, one of hidden words is not.
struct UndrawableWords {
    std::size_t blank = 0;
    std::size_t hidden = 0;
    std::size_t Total() const { return blank + hidden; }
};

// Removes the words that are not drawable, keeping the others in order.
UndrawableWords RemoveUndrawableWords(WordList& words);

// What a file's lines bring to words.
struct WordImport {
    WordList added;          // the words that may join, trimmed, in the file's order
    std::size_t skipped = 0; // the lines holding a word that may not
};

// The words of lines that may join words, each line checked as CheckNewWord
// checks a typed word: trimmed, a blank line left out and not counted, and a
// word present already (or on an earlier line), one with hidden characters,
// or one that would make the file too large skipped. One pass over each list
// however long, so a whole word list from a file joins in one step. Changes
// nothing.
WordImport NewWordsFrom(const WordList& words, const WordList& lines);

// What the manager changed since its words were last read from or written
// to the file: for each word it added, removed or renamed, how often the
// word stood in the list as read and how often it stands there now.
class WordEditLog {
public:
    WordEditLog() = default;
    WordEditLog(const WordEditLog&) = delete;
    WordEditLog& operator=(const WordEditLog&) = delete;
    ~WordEditLog() { clear(); }

    // Call before the count of word in the list changes by change (+1 added,
    // -1 removed), with copiesNow the copies the list holds before it; a
    // rename is a removal and an addition.
    void Record(std::string_view word, std::size_t copiesNow, int change);
    // Records each of added, words the list did not hold, as added once.
    void RecordAdded(const WordList& added);
    bool empty() const;
    // The file now holds the list: nothing is pending. Wipes the words.
    void clear();

    struct Entry {
        std::string word;
        std::size_t asRead = 0;
        std::size_t now = 0;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// The words the file should hold when, since the manager read it, the file
// changed to onDisk (another copy of the program, an editor) and the manager
// made edits: onDisk with the manager's edits applied. Nothing either side
// added is lost, a word both added is there once (in the file's spelling
// when the two differ in ASCII case only, as the manager compares words),
// and a word either side removed stays removed. The words on disk keep their order; words only the
// manager holds follow.
WordList MergeWordEdits(const WordEditLog& edits, const WordList& onDisk);

} // namespace zorvane
