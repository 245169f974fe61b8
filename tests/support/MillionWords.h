#pragma once
// The big fixture: a dictionary of a million words of about 50 bytes.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zorvane::test {

inline constexpr int kMillionWords = 1'000'000;
inline constexpr std::size_t kMillionthWordSize = 49;
using MillionthWordBuffer = std::array<char, kMillionthWordSize>;

// Word i: "w", its number in seven digits, "-", then 40 letters that vary
// with i, so the words sort by number. Built in buffer: a million of them
// are made at a time.
inline std::string_view MillionthWord(int i, MillionthWordBuffer& buffer) {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn";
    buffer[0] = 'w';
    for (int digit = 7, rest = i; digit >= 1; --digit, rest /= 10) {
        buffer[static_cast<std::size_t>(digit)] = static_cast<char>('0' + rest % 10);
    }
    buffer[8] = '-';
    kLetters.copy(buffer.data() + 9, 40, static_cast<std::size_t>(i % 26));
    return {buffer.data(), buffer.size()};
}

inline std::string MillionthWord(int i) {
    MillionthWordBuffer buffer{};
    return std::string(MillionthWord(i, buffer));
}

enum class WordOrder { Sorted, Reversed };

// The dictionary file's text: line i ends with endings[i % endings.size()],
// the last line with nothing.
inline std::string MillionWordsText(WordOrder order, std::span<const std::string_view> endings) {
    std::string bytes;
    bytes.reserve(51'000'000);
    MillionthWordBuffer buffer{};
    for (int line = 0; line < kMillionWords; ++line) {
        const int i = order == WordOrder::Sorted ? line : kMillionWords - 1 - line;
        bytes.append(MillionthWord(i, buffer));
        if (line + 1 < kMillionWords) {
            bytes.append(endings[static_cast<std::size_t>(line) % endings.size()]);
        }
    }
    return bytes;
}

} // namespace zorvane::test
