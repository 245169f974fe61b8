#pragma once
// The failures the windows show in the application's error box. Each keeps
// what happened as data, which the windows put into the user's language;
// what() holds the English text for logs and tests.

#include <stdexcept>
#include <string>
#include <utility>

namespace zorvane {

// An index outside a list, e.g. drawing a word from an empty dictionary.
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(long long index);
    long long Index() const noexcept { return index_; }

private:
    long long index_;
};

// Why the program refused a file where the system's own text would not say
// it. The windows word each in the user's language.
enum class FileRefusal {
    None,
    // A link in a shared sticky folder (such as /tmp) that neither the user
    // nor the folder's owner made: following it would let another user choose
    // which of the user's files gets written or read.
    LinkOfAnotherUser,
    // The user may write the file but not its folder, and a save replaces the
    // file by renaming a new one over it.
    FolderNotWritable,
    // A link that belongs to neither the user nor root, met on the way to a
    // save or a move aside: whoever owns it chooses where the secrets land,
    // in any folder they may write. FileError::LinkOwner names them.
    LinkOwnedByAnotherUser,
    // A named pipe, device or socket where a save would put its file: it is
    // no file of secrets to replace, and replacing it would break whatever
    // uses it.
    SpecialFile,
    // Another user's file in a sticky folder: only its owner may replace it
    // (the kernel answers "Operation not permitted" without saying why).
    AnotherUsersFileInStickyFolder,
    // Only regular files are read: a named pipe could block a read or feed it
    // without end, a device be endless or have side effects, and a socket
    // cannot be opened at all.
    NamedPipe,
    Device,
    Socket,
    // Any other type that is not a regular file (a folder has the system's text).
    NotRegularFile,
    // A file larger than the program reads; FileError::Argument is the limit in MiB.
    TooLarge,
};

// The last refusal, for tests that walk them all.
inline constexpr FileRefusal kLastFileRefusal = FileRefusal::TooLarge;

// The words of a refusal in English, with %1 for its argument (the owner of
// LinkOwnedByAnotherUser's link, TooLarge's limit in MiB); empty for None.
// They are the source texts of the catalogue's context kRefusalContext, from
// which the windows and zorvane-cli take their German and French.
const char* RefusalPattern(FileRefusal refusal);
inline constexpr const char* kRefusalContext = "FileRefusal";

// The English reason for a refusal, for what() and logs.
std::string RefusalReason(FileRefusal refusal, const std::string& argument = {});

// A failure on one file: the path and the reason, the system's or the
// program's own.
class FileError {
public:
    FileError(std::string path, std::string reason, FileRefusal refusal = FileRefusal::None,
              std::string argument = {})
        : path_(std::move(path)), reason_(std::move(reason)), refusal_(refusal),
          argument_(std::move(argument)) {}
    const std::string& Path() const noexcept { return path_; }
    const std::string& Reason() const noexcept { return reason_; }
    FileRefusal Refusal() const noexcept { return refusal_; }
    // What the refusal's words fill in: the user name (or number) of the
    // link's owner for LinkOwnedByAnotherUser, the limit in MiB for TooLarge.
    const std::string& Argument() const noexcept { return argument_; }
    const std::string& LinkOwner() const noexcept { return argument_; }

private:
    std::string path_;
    std::string reason_;
    FileRefusal refusal_;
    std::string argument_;
};

// A file could not be created or overwritten.
class FileCreateError : public std::runtime_error, public FileError {
public:
    FileCreateError(const std::string& path, const std::string& reason);
    FileCreateError(const std::string& path, FileRefusal refusal, const std::string& argument = {});
};

// A file exists but could not be opened or read.
class FileOpenError : public std::runtime_error, public FileError {
public:
    FileOpenError(const std::string& path, const std::string& reason);
    FileOpenError(const std::string& path, FileRefusal refusal, const std::string& argument = {});
};

// A dictionary that would make a file larger than the program reads back.
class DictionaryTooLargeError : public std::length_error {
public:
    explicit DictionaryTooLargeError(unsigned long long limitBytes);
    unsigned long long LimitBytes() const noexcept { return limitBytes_; }

private:
    unsigned long long limitBytes_;
};

// Another copy of the program held the dictionary's lock for as long as a
// save waits: nothing was written.
class DictionaryBusyError : public std::runtime_error {
public:
    DictionaryBusyError();
};

// A text that is not a valid 32-bit integer.
class ConvertError : public std::invalid_argument {
public:
    explicit ConvertError(const std::string& text);
    // The text that was not a number.
    const std::string& Text() const noexcept { return text_; }

private:
    std::string text_;
};

// The system's text for an errno value.
std::string SystemReason(int errorNumber);

} // namespace zorvane
