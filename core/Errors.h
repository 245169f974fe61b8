#pragma once
// The failures the windows show in the application's error box. Each carries
// its user-facing text as what().

#include <stdexcept>
#include <string>

namespace zorvane {

// An index outside a list, e.g. drawing a word from an empty dictionary.
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(long long index);
};

// A file could not be created or overwritten.
class FileCreateError : public std::runtime_error {
public:
    FileCreateError(const std::string& path, const std::string& reason);
};

// A file exists but could not be opened or read.
class FileOpenError : public std::runtime_error {
public:
    FileOpenError(const std::string& path, const std::string& reason);
};

// A text that is not a valid 32-bit integer.
class ConvertError : public std::invalid_argument {
public:
    explicit ConvertError(const std::string& text);
};

// The system's text for an errno value.
std::string SystemReason(int errorNumber);

} // namespace zorvane
