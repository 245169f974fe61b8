/*
 * Turns the bytes of text files into UTF-8. Utf16MarkAt only looks at the first two bytes, so the
 * mark has to be cut off before the rest goes to DecodeUtf16 with the order found. That walks the
 * code units, joins surrogate pairs and stops at the first unit it cannot take. DecodeLine works
 * apart from this, on single lines.
 */
#include "core/TextEncoding.h"

#include "core/untGenLib.h"

#include <cstdint>

namespace zorvane {

std::string DecodeLine(std::string_view line) {
    if (IsValidUtf8(line)) {
        return std::string(line);
    }
    return Windows1252ToUtf8(line);
}

std::optional<Utf16Order> Utf16MarkAt(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return Utf16Order::LittleEndian;
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return Utf16Order::BigEndian;
    }
    return std::nullopt;
}

namespace {

// Needs at + 1 to lie within bytes. The casts to unsigned char keep a byte such as 0xFF from
// widening to a negative number.
std::uint32_t CodeUnitAt(std::string_view bytes, std::size_t at, Utf16Order order) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return order == Utf16Order::LittleEndian ? (std::uint32_t{second} << 8 | first)
                                             : (std::uint32_t{first} << 8 | second);
}

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The size of the code point sets the number of bytes: U+20AC takes three, 0xE0 | 0x02, 0x80 |
// 0x02 and 0x80 | 0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | codePoint >> 6));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | codePoint >> 12));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | codePoint >> 18));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

} // namespace

DecodedText DecodeUtf16(std::string_view bytes, Utf16Order order) {
    DecodedText text;
    // Three UTF-8 bytes at most for every two of UTF-16 (a pair of four gives four).
    text.utf8.reserve(bytes.size() / 2 * 3);
    std::size_t at = 0;
    while (at + 1 < bytes.size()) {
        std::uint32_t codePoint = CodeUnitAt(bytes, at, order);
        std::size_t units = 1;
        if (IsHighSurrogate(codePoint)) {
            if (at + 3 >= bytes.size() || !IsLowSurrogate(CodeUnitAt(bytes, at + 2, order))) {
                break;
            }
            // D83D DE00, for example, gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) +
                        (CodeUnitAt(bytes, at + 2, order) - 0xDC00);
            units = 2;
        } else if (IsLowSurrogate(codePoint) || codePoint == 0) {
            break;
        }
        AppendUtf8(text.utf8, codePoint);
        at += 2 * units;
    }
    // After a break, or with an odd last byte, at stays short of the size: five bytes leave it at
    // 4. Empty input counts as whole.
    text.whole = at == bytes.size();
    return text;
}

} // namespace zorvane
