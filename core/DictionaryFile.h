#pragma once
// The dictionary file: its format, and reading and writing it.

#include "core/WordList.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Words of a dictionary file's bytes. Lines end at CR, LF or CR LF; a NUL ends
// the text; the last line counts without an ending; nothing is trimmed. A line
// that is not valid UTF-8 is read as Windows-1252.
WordList ParseWords(std::string_view bytes);

// The file's bytes: every word followed by CR LF. Only when the first word
// begins with U+FEFF does a byte-order mark come first, since reading drops one.
std::string BuildWordsText(const WordList& words);

// The file's words, or absent when there is no file. FileOpenError when it
// exists but cannot be read.
std::optional<WordList> LoadWords(const std::string& path);

// Writes the words atomically, owner-only, creating the folder when needed.
// FileCreateError when it cannot; the previous file is then untouched.
void SaveWords(const std::string& path, const WordList& words);

// Reloads a holder: a missing file leaves it unchanged; an unreadable one
// leaves it empty and throws FileOpenError.
void LoadDictionaryWords(WordList& holder, const std::string& path);

} // namespace zorvane
