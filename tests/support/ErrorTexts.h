#pragma once
// The texts of the errors the program reports for a file it cannot create or open.

#include <cstring>
#include <exception>
#include <functional>
#include <string>

namespace zorvane::test {

inline std::string CreateErrorText(const std::string& path, const std::string& reason) {
    return "Cannot create file \"" + path + "\". " + reason;
}

inline std::string CreateErrorText(const std::string& path, int errorNumber) {
    return CreateErrorText(path, std::string(std::strerror(errorNumber)));
}

inline std::string OpenErrorText(const std::string& path, int errorNumber) {
    return "Cannot open file \"" + path + "\". " + std::strerror(errorNumber);
}

// The text of the error action throws, or "" when it throws none.
inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

} // namespace zorvane::test
