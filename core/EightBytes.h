#pragma once
// Text looked at eight bytes in one 64-bit step: the masks with one bit in
// each byte, and the eight bytes at a place, read without alignment.

#include <cstdint>
#include <cstring>

namespace zorvane {

inline constexpr std::uint64_t kEachByteOne = 0x0101010101010101U;
inline constexpr std::uint64_t kEachByteTop = 0x8080808080808080U;

inline std::uint64_t EightBytesAt(const char* at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

} // namespace zorvane
