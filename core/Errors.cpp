/*
 * Turns failures into exceptions that carry a finished English sentence for what() and, where
 * there is something to keep, the raw values behind it. A refusal passes from RefusalPattern,
 * which picks the wording, through RefusalReason, which fills in the argument, into the file error
 * constructors. Those give the full sentence to the standard exception base and the path, reason,
 * refusal and argument to FileError, so a handler can word the failure anew without parsing text.
 * Failures reported by the system arrive as plain text instead, for which SystemReason translates
 * an errno value.
 */
#include "core/Errors.h"

#include "core/Translatable.h"

#include <cstring>

namespace zorvane {

ListIndexError::ListIndexError(long long index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")"), index_(index) {
}

const char* RefusalPattern(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::None:
        // Leaves the switch for the empty text at the end. With no default label, a compiler can
        // warn when a new refusal has no case here.
        break;
    case FileRefusal::LinkOfAnotherUser:
        // The macro yields the literal unchanged and only marks it for Qt's extraction tool, which
        // reads the source. Context and text must therefore stay literals, and the context must
        // match kRefusalContext.
        return QT_TRANSLATE_NOOP(
            "FileRefusal", "Not following a link that another user placed in a shared folder");
    case FileRefusal::FolderNotWritable:
        return QT_TRANSLATE_NOOP("FileRefusal",
                                 "Permission denied: the folder must be writable, because saving "
                                 "replaces the file rather than writing into it");
    case FileRefusal::LinkOwnedByAnotherUser:
        return QT_TRANSLATE_NOOP("FileRefusal",
                                 "Not following a link that belongs to the user %1: only links of "
                                 "your own or of root are followed for writing, so nothing was "
                                 "written");
    case FileRefusal::SpecialFile:
        return QT_TRANSLATE_NOOP("FileRefusal",
                                 "Is a named pipe, device or socket, which a save never replaces, "
                                 "so nothing was written");
    case FileRefusal::AnotherUsersFileInStickyFolder:
        return QT_TRANSLATE_NOOP("FileRefusal",
                                 "Operation not permitted: the file belongs to another user and "
                                 "its folder is shared and sticky, so only that user may replace "
                                 "it");
    case FileRefusal::NamedPipe:
        return QT_TRANSLATE_NOOP("FileRefusal", "Is a named pipe, not a regular file");
    case FileRefusal::Device:
        return QT_TRANSLATE_NOOP("FileRefusal", "Is a device, not a regular file");
    case FileRefusal::Socket:
        return QT_TRANSLATE_NOOP("FileRefusal", "Is a socket, not a regular file");
    case FileRefusal::NotRegularFile:
        return QT_TRANSLATE_NOOP("FileRefusal", "Not a regular file");
    case FileRefusal::TooLarge:
        return QT_TRANSLATE_NOOP("FileRefusal", "File too large (the limit is %1 MiB)");
    }
    return "";
}

std::string RefusalReason(FileRefusal refusal, const std::string& argument) {
    std::string reason = RefusalPattern(refusal);
    const std::size_t placeholder = reason.find("%1");
    // A pattern without a placeholder ignores the argument. Only the first %1 is replaced, so
    // TooLarge with "64" ends in "(the limit is 64 MiB)", and a %1 inside the argument itself
    // stays as it is.
    if (placeholder != std::string::npos) {
        reason.replace(placeholder, 2, argument);
    }
    return reason;
}

// This form leaves the refusal at None, which tells a handler that the reason is ready-made text
// and not a pattern to translate.
FileCreateError::FileCreateError(const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot create file \"" + path + "\". " + reason),
      FileError(path, reason) {}

FileCreateError::FileCreateError(const std::string& path, FileRefusal refusal,
                                 const std::string& argument)
    : std::runtime_error("Cannot create file \"" + path + "\". " +
                         RefusalReason(refusal, argument)),
      FileError(path, RefusalReason(refusal, argument), refusal, argument) {}

FileOpenError::FileOpenError(const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot open file \"" + path + "\". " + reason), FileError(path, reason) {}

FileOpenError::FileOpenError(const std::string& path, FileRefusal refusal,
                             const std::string& argument)
    : std::runtime_error("Cannot open file \"" + path + "\". " + RefusalReason(refusal, argument)),
      FileError(path, RefusalReason(refusal, argument), refusal, argument) {}

// The division rounds down, so a limit of 1572864 bytes reads as 1 MiB in the message, while
// LimitBytes() still returns the exact number.
DictionaryTooLargeError::DictionaryTooLargeError(unsigned long long limitBytes)
    : std::length_error("The dictionary would be larger than " +
                        std::to_string(limitBytes / (1024 * 1024)) +
                        " MiB, the most Zorvane can read back, so the file was not changed !"),
      limitBytes_(limitBytes) {}

DictionaryBusyError::DictionaryBusyError()
    : std::runtime_error("Another copy of Zorvane is saving the dictionary, so the words were "
                         "not saved. Close the dictionary manager again in a moment !") {}

ConvertError::ConvertError(const std::string& text)
    : std::invalid_argument("'" + text + "' is not a valid integer value"), text_(text) {}

std::string SystemReason(int errorNumber) {
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(errorNumber, buffer, sizeof buffer);
    // The text may lie in the local buffer, so it has to be copied into the returned string before
    // the function ends.
    return text;
}

} // namespace zorvane
