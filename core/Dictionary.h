#pragma once
// The personal dictionary: its file, its reading rules and the edits allowed on it.

#include "core/Generator.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The program file's path with its extension replaced by ".dic" (appended
// when the file name has no dot).
std::string DictionaryFilePath(const std::string& programPath);

// The running program's file (from /proc/self/exe).
std::string ProgramFilePath();

// $XDG_DATA_HOME/zorvane, else ~/.local/share/zorvane.
std::string UserDataFolder();

// Where the dictionary is: the file beside the program when one exists there,
// else zorvane.dic in the per-user data folder.
std::string DictionaryLocation(const std::string& programPath = ProgramFilePath());

// Words of a dictionary file's bytes. Lines end at CR, LF or CR LF; a NUL ends
// the text; the last line counts without an ending; nothing is trimmed. A line
// that is not valid UTF-8 is read as Windows-1252.
WordList ParseWords(std::string_view bytes);

// The file's words, or absent when there is no file. FileOpenError when it
// exists but cannot be read.
std::optional<WordList> LoadWords(const std::string& path);

// The file's bytes: every word followed by CR LF. Only when the first word
// begins with U+FEFF does a byte-order mark come first, since reading drops one.
std::string BuildWordsText(const WordList& words);

// Writes the words atomically, owner-only, creating the folder when needed.
// FileCreateError when it cannot; the previous file is then untouched.
void SaveWords(const std::string& path, const WordList& words);

// Reloads a holder: a missing file leaves it unchanged; an unreadable one
// leaves it empty and throws FileOpenError.
void LoadDictionaryWords(WordList& holder, const std::string& path);

enum class AddWordResult { Added, EmptyWord, Duplicate };

struct AddWordOutcome {
    AddWordResult result;
    std::string word; // the word added, for Added
};

// The warning shown for a refused word; empty for Added.
std::string_view AddWordMessage(AddWordResult result);

// Trims bytes <= 32 from both ends, refuses an empty word or one equal to a
// present word ignoring ASCII case, otherwise appends it.
AddWordOutcome AddWord(WordList& words, std::string_view typed);

// Removes the selected word. Returns the selection afterwards: the last word
// when any remain. Nothing happens without a selection or words.
std::optional<std::size_t> RemoveWord(WordList& words, std::optional<std::size_t> selected);

} // namespace zorvane
