// Loaded with LD_PRELOAD into a real program under test, this stands in for
// the kernel's random source: getrandom() hands out a fixed stream of bytes
// that ZORVANE_TEST_RANDOM_SEED chooses, so two runs with the same seed and
// the same options draw the same passwords. Built for the tests only; the
// programs themselves hold no way to fix their randomness.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace {

// splitmix64: any fixed, well-spread sequence serves.
std::uint64_t NextWord(std::uint64_t& state) {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t& State() {
    static std::uint64_t state = [] {
        const char* seed = std::getenv("ZORVANE_TEST_RANDOM_SEED");
        return seed == nullptr ? std::uint64_t{0} : std::strtoull(seed, nullptr, 10);
    }();
    return state;
}

} // namespace

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int /*flags*/) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t at = 0; at < length; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = NextWord(State());
        std::memcpy(bytes + at, &word, std::min(sizeof word, length - at));
    }
    return static_cast<ssize_t>(length);
}
