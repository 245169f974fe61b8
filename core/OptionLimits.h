#pragma once
// The ranges the generator's options are held to, for the window's boxes and
// zorvane-cli alike: each is written here once, and every box's length and
// every check reads it from here.

#include <cstddef>
#include <cstdint>

namespace zorvane {

// The quantity and length arrows of the main window step within these; a
// typed number stands as it is. zorvane-cli takes any count its types hold.
inline constexpr std::int32_t kLeastQuantity = 0;
inline constexpr std::int32_t kMostQuantity = 10000;
inline constexpr std::int32_t kLeastLength = 0;
inline constexpr std::int32_t kMostLength = 30;

// Words per password with "Use Dictionary", and what may join them.
inline constexpr std::int32_t kLeastWords = 1;
inline constexpr std::int32_t kMostWords = 10;
inline constexpr std::size_t kMostSeparatorCharacters = 3;
// The words of a passphrase unless the user asks for another number: six of
// the built-in list are 78 bits.
inline constexpr std::int32_t kPassphraseWords = 6;

// Characters the window's "leave out" box takes.
inline constexpr std::size_t kMostExcludedCharacters = 200;

// A special set holds each allowed special at most once: printable ASCII
// other than the blank, letters and digits.
inline constexpr std::size_t kMostSpecialCharacters = ('~' - ' ') - 26 * 2 - 10;

// How many decimal digits the largest number of a range has: the length of
// the box that takes it.
constexpr int DecimalDigits(std::int64_t number) {
    int digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

} // namespace zorvane
