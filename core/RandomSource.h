#pragma once
// The one source of randomness. Every random choice goes through Draw(n), so
// tests can substitute a scripted source.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvane {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [0, n); 0 when n is 0.
    virtual std::uint32_t Draw(std::uint32_t n) = 0;
};

// Maps raw 32-bit words onto [0, n) without bias (Lemire's multiply-and-reject).
// nextWord supplies fresh uniform 32-bit values; it is called again only when a
// value falls into the short rejected band.
template <typename NextWord>
std::uint32_t UnbiasedBelow(std::uint32_t n, NextWord&& nextWord) {
    if (n == 0) {
        return 0;
    }
    std::uint64_t product = static_cast<std::uint64_t>(nextWord()) * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
        const std::uint32_t threshold = (0U - n) % n; // 2^32 mod n
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextWord()) * n;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// The kernel's CSPRNG (getrandom), read in blocks. The buffer is wiped when
// the source is destroyed.
class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource() = default;
    ~SystemRandomSource() override;
    SystemRandomSource(const SystemRandomSource&) = delete;
    SystemRandomSource& operator=(const SystemRandomSource&) = delete;

    std::uint32_t Draw(std::uint32_t n) override;

private:
    std::uint32_t NextWord();
    void Refill();

    static constexpr std::size_t kBufferWords = 4096;
    std::array<std::uint32_t, kBufferWords> buffer_{};
    std::size_t next_ = kBufferWords;
};

// The process-wide source the program draws from.
RandomSource& ProcessRandomSource();

// Fills buffer entirely from getrandom, retrying on EINTR and short reads.
// Throws std::system_error when the kernel refuses.
void FillFromKernel(void* buffer, std::size_t size);

} // namespace zorvane
