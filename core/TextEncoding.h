#pragma once
// Decoding of text files: lines that may come in different encodings, and
// UTF-16 files that announce themselves with a byte-order mark.

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// One line of a text file as UTF-8. A line that is valid UTF-8 is taken as it
// is; any other line is read as Windows-1252. Deciding per line keeps the
// UTF-8 lines of a file that was partly written in Windows-1252 intact.
std::string DecodeLine(std::string_view line);

enum class Utf16Order { LittleEndian, BigEndian };

// The byte order a UTF-16 byte-order mark at the start of bytes gives (FF FE
// little-endian, FE FF big-endian), or absent when bytes do not start with one.
std::optional<Utf16Order> Utf16MarkAt(std::string_view bytes);

// UTF-16 text as UTF-8, and whether all of it was decoded.
struct DecodedText {
    std::string utf8;
    bool whole = true;
};

// Decodes bytes (after the byte-order mark) as UTF-16 in order. Decoding stops
// at a NUL character, as reading UTF-8 does, and at anything that is not
// UTF-16: a surrogate without its pair, or an odd byte at the end. What came
// before is kept and whole is false.
DecodedText DecodeUtf16(std::string_view bytes, Utf16Order order);

} // namespace zorvane
