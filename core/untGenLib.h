#pragma once
// General text helpers shared by the core and the windows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

// Number of characters (UTF-8 code points) in text, counted up to the first NUL.
std::size_t CharacterCount(std::string_view text);

// Appends text followed by blanks up to width characters; never shortens.
void PadRight(std::string& out, std::string_view text, std::size_t width);

// Optional leading blanks, an optional sign, then decimal digits, within 32 bits.
// Anything else throws ConvertError naming the text as given.
std::int32_t StrToInt(std::string_view text);

// ASCII-only case mapping: other bytes are left as they are.
inline char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// text without leading and trailing bytes of value 32 or less (blanks and controls).
std::string_view TrimControls(std::string_view text);

bool IsValidUtf8(std::string_view bytes);
// Printable ASCII: the blank to the tilde.
inline constexpr unsigned char kFirstPrintableAscii = 0x20;
inline constexpr unsigned char kLastPrintableAscii = 0x7E;
// Whether every byte of text is printable ASCII.
bool AllPrintableAscii(std::string_view text);
// Reinterprets Windows-1252 bytes as UTF-8 text.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace zorvane
