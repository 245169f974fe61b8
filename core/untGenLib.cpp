/*
 * Measures, pads, parses, trims and converts text held as bytes, with no state kept between calls.
 * Widths are counted in code points, found by skipping UTF-8 continuation bytes, and the same byte
 * test serves the full UTF-8 check. That check and the Windows-1252 conversion work as a pair: a
 * caller tests a line first and converts it when the test fails, since converting valid UTF-8
 * would encode its high bytes a second time.
 */
#include "core/untGenLib.h"

#include "core/EightBytes.h"
#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zorvane {

namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

// Counts the bytes that begin a character and does not validate: C3 A9 counts as one, a stray
// continuation byte as none.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (c == '\0') {
            break;
        }
        if (!IsContinuationByte(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

void PadRight(std::string& out, std::string_view text, std::size_t width) {
    out.append(text);
    const std::size_t length = CharacterCount(text);
    // The sizes are unsigned, so without this test a text longer than width would wrap the
    // difference into a huge count.
    if (length < width) {
        out.append(width - length, ' ');
    }
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Reached with empty text, blanks alone or a lone sign: no digit follows.
    if (pos == text.size()) {
        throw ConvertError(std::string(text));
    }
    // Accumulate as a magnitude so that the most negative value fits.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            throw ConvertError(std::string(text));
        }
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so magnitude stays far inside 64 bits however long the text is.
        // "2147483648" throws here, while "-2147483648" passes.
        if (magnitude > limit) {
            throw ConvertError(std::string(text));
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string_view TrimControls(std::string_view text) {
    // The cast matters where char is signed: bytes of 0x80 or more would be negative there and be
    // trimmed as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    // A view into the caller's text, valid only as long as that is; empty when all of it was
    // blank.
    return text.substr(begin, end - begin);
}

// Eight bytes at a time. A byte below the blank borrows into its top bit
// when the blanks are taken away, one above the tilde carries into it when
// one is added, and one of 0x80 or more has it already. A borrow or carry
// that reaches the next byte comes only from a byte out of range itself.
bool AllPrintableAscii(std::string_view text) {
    static_assert(kLastPrintableAscii == 0x7E, "one added to the tilde reaches the top bit");
    std::uint64_t flags = 0;
    std::size_t at = 0;
    for (; at + sizeof flags <= text.size(); at += sizeof flags) {
        const std::uint64_t chunk = EightBytesAt(text.data() + at);
        // For single bytes: 0x1F less 0x20 gives 0xFF and 0x7F plus one gives 0x80, both with the
        // top bit set; 0x7E plus one gives 0x7F, without it.
        flags |= (chunk - kFirstPrintableAscii * kEachByteOne) | (chunk + kEachByteOne) | chunk;
    }
    if ((flags & kEachByteTop) != 0) {
        return false;
    }
    // The last bytes, fewer than eight, are tested singly; empty text passes.
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= kFirstPrintableAscii && byte <= kLastPrintableAscii;
    });
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        std::uint32_t codePoint = 0;
        // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, below 0x80,
        // so it is refused as overlong.
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0U) == 0xC0U) {
            extra = 1;
            codePoint = lead & 0x1FU;
            minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            extra = 2;
            codePoint = lead & 0x0FU;
            minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            extra = 3;
            codePoint = lead & 0x07U;
            minimum = 0x10000;
        } else {
            // A continuation byte where a character should begin, or a byte of 0xF8 or more.
            return false;
        }
        // Keeps the loop below inside the text when a character is cut off: E2 82 alone gives 0 +
        // 2 >= 2.
        if (i + extra >= bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuationByte(next)) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3FU);
        }
        // Overlong forms, UTF-16 surrogates and values beyond Unicode are not UTF-8.
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    // 0x80..0x9F differ from Latin-1; the five unassigned bytes map to the C1 controls.
    static constexpr std::array<std::uint16_t, 32> kHighControls = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    // A first guess at the size; high bytes grow to two or three bytes, and the string can still
    // grow past it.
    text.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        std::uint32_t codePoint = byte;
        // Bytes from 0xA0 up already equal their code points: 0xE9 stays 0xE9 and is written as C3
        // A9.
        if (byte >= 0x80 && byte <= 0x9F) {
            codePoint = kHighControls[byte - 0x80];
        }
        if (codePoint < 0x80) {
            text.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            // Three bytes are enough, as the largest value in the table is 0x2122.
            text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return text;
}

} // namespace zorvane
