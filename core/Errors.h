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

// A failure on one file: the path and the system's reason.
class FileError {
public:
    FileError(std::string path, std::string reason)
        : path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& Path() const noexcept { return path_; }
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// A file could not be created or overwritten.
class FileCreateError : public std::runtime_error, public FileError {
public:
    FileCreateError(const std::string& path, const std::string& reason);
};

// A file exists but could not be opened or read.
class FileOpenError : public std::runtime_error, public FileError {
public:
    FileOpenError(const std::string& path, const std::string& reason);
};

// A dictionary that would make a file larger than the program reads back.
class DictionaryTooLargeError : public std::length_error {
public:
    explicit DictionaryTooLargeError(unsigned long long limitBytes);
    unsigned long long LimitBytes() const noexcept { return limitBytes_; }

private:
    unsigned long long limitBytes_;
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
