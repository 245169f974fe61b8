// Converts any text to an integer and checks the result, or the error, against
// the accepted forms written out independently below.

#include "FuzzCheck.h"

#include "core/Errors.h"
#include "core/untGenLib.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using zorvane::fuzz::Require;

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks (0x20 only), an optional sign, one or more decimal digits and nothing
// else, with a value within 32 bits; absent for every other text.
std::optional<std::int32_t> ReferenceValue(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        return std::nullopt;
    }
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+') {
        ++pos;
    }
    std::string_view digits = text.substr(pos);
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!IsDecimalDigit(c)) {
            return std::nullopt;
        }
    }
    // Leading zeros never matter; more than ten digits beyond them never fit.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = ReferenceValue(text);
    try {
        const std::int32_t value = zorvane::StrToInt(text);
        Require(expected.has_value(), "only the accepted forms convert");
        Require(value == *expected, "the value is the text's value");
    } catch (const zorvane::ConvertError& error) {
        Require(!expected.has_value(), "every accepted form converts");
        // what() is a C string, so a NUL in the text ends the message there too.
        const std::string message = "'" + text + "' is not a valid integer value";
        Require(std::strcmp(error.what(), message.c_str()) == 0, "the error names the text");
    }
    return 0;
}
