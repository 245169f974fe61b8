#include "core/Errors.h"

#include <cstring>

namespace zorvane {

ListIndexError::ListIndexError(long long index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")"), index_(index) {
}

std::string RefusalReason(FileRefusal refusal, const std::string& linkOwner) {
    switch (refusal) {
    case FileRefusal::None:
        break;
    case FileRefusal::LinkOfAnotherUser:
        return "Not following a link that another user placed in a shared folder";
    case FileRefusal::FolderNotWritable:
        return "Permission denied: the folder must be writable, because saving replaces the "
               "file rather than writing into it";
    case FileRefusal::LinkOwnedByAnotherUser:
        return "Not following a link that belongs to the user " + linkOwner +
               ": only links of your own or of root are followed for writing, so nothing was "
               "written";
    case FileRefusal::SpecialFile:
        return "Is a named pipe, device or socket, which a save never replaces, so nothing was "
               "written";
    case FileRefusal::AnotherUsersFileInStickyFolder:
        return "Operation not permitted: the file belongs to another user and its folder is "
               "shared and sticky, so only that user may replace it";
    }
    return {};
}

FileCreateError::FileCreateError(const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot create file \"" + path + "\". " + reason),
      FileError(path, reason) {}

FileCreateError::FileCreateError(const std::string& path, FileRefusal refusal,
                                 const std::string& linkOwner)
    : std::runtime_error("Cannot create file \"" + path + "\". " +
                         RefusalReason(refusal, linkOwner)),
      FileError(path, RefusalReason(refusal, linkOwner), refusal, linkOwner) {}

FileOpenError::FileOpenError(const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot open file \"" + path + "\". " + reason), FileError(path, reason) {}

FileOpenError::FileOpenError(const std::string& path, FileRefusal refusal,
                             const std::string& linkOwner)
    : std::runtime_error("Cannot open file \"" + path + "\". " + RefusalReason(refusal, linkOwner)),
      FileError(path, RefusalReason(refusal, linkOwner), refusal, linkOwner) {}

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
    return text;
}

} // namespace zorvane
