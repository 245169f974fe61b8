#pragma once
// The dictionary file: its format, and reading and writing it.

#include "core/SafeRead.h"
#include "core/WordList.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// The words of a dictionary file's bytes, and whether every byte was read.
struct ParsedWords {
    WordList words;
    // False when something was left unread: what follows a NUL, or the rest
    // of a UTF-16 file after what is not UTF-16. Such a file is kept aside
    // before a save replaces it.
    bool whole = true;
};

// Told how far a long read has come, in bytes of text parsed out of all of
// them; answering false stops the read, which then throws ReadStopped.
using ReadSteps = std::function<bool(std::size_t done, std::size_t total)>;
// The text between two calls of ReadSteps: often enough for a progress bar,
// rare enough to cost nothing beside the parse.
inline constexpr std::size_t kReadStepBytes = std::size_t{1} << 18;

struct ReadStopped : std::exception {
    const char* what() const noexcept override { return "the read was stopped"; }
};

// Words of a dictionary file's bytes. Lines end at CR, LF or CR LF; a NUL ends
// the text; the last line counts without an ending; nothing is trimmed. A line
// that is not valid UTF-8 is read as Windows-1252; a file that begins with a
// UTF-16 byte-order mark is read as UTF-16.
ParsedWords ParseDictionaryText(std::string_view bytes, const ReadSteps& steps = {});

// The largest dictionary file written: the largest the program reads back.
inline constexpr std::uint64_t kMaxDictionaryFileBytes = kMaxReadFileBytes;

// The size of the file SaveWords makes of words, and at most the size
// once word has joined them, wherever it goes.
std::uint64_t DictionaryFileBytes(const WordList& words);
std::uint64_t DictionaryFileBytesWith(const WordList& words, std::string_view word);

// Which version of a file was read: a save by another copy of the program
// or an editor replaces the file or changes its size or modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path (through links), or absent when there is none.
std::optional<FileStamp> StampOf(const std::string& path);

// A dictionary file as read, with the stamp it had before it was read: a
// change made while it was read shows as a later change, never as none.
struct DictionaryRead {
    ParsedWords parsed;
    std::optional<FileStamp> stamp;
};

// The file is read this much at a time and parsed as it comes, so that no
// copy of a large file is held beside its words; a UTF-16 file is read whole.
inline constexpr std::size_t kFileBlockBytes = std::size_t{1} << 20;

// The file's words, or absent when there is no file. FileOpenError when it
// exists but cannot be read.
std::optional<DictionaryRead> ReadDictionary(const std::string& path, const ReadSteps& steps = {});
std::optional<WordList> LoadWords(const std::string& path);

// The dictionary as start-up reads it, once for all the windows: its words
// (absent when there is no file), or the failure each window reports in its
// own way.
struct StartingDictionary {
    std::optional<DictionaryRead> read;
    std::exception_ptr failure;

    // The read, or its failure thrown again.
    const std::optional<DictionaryRead>& Read() const;
};
// Nothing is read without a path (no home folder).
StartingDictionary ReadStartingDictionary(const std::optional<std::string>& path);

// The lines of a text file to take words from, read as the dictionary file is
// read: the same size limit, encodings and refusals of pipes, devices and
// planted links, and whether it was read to its end. FileOpenError also when
// there is no file. With steps, told how far it has come and stopped when they say.
ParsedWords ReadWordLines(const std::string& path, const ReadSteps& steps = {});

// Writes the words atomically, owner-only, creating the folder when needed:
// every word followed by CR LF. Only when the first word begins with U+FEFF
// does a byte-order mark come first, since reading drops one.
// FileCreateError when it cannot, DictionaryTooLargeError when the file would
// be larger than the program reads back; the previous file is then untouched.
void SaveWords(const std::string& path, const WordList& words);

// Reloads a holder: a missing file leaves it unchanged; an unreadable one
// leaves it empty and throws FileOpenError.
void LoadDictionaryWords(WordList& holder, const std::string& path);

} // namespace zorvane
