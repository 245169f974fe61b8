#pragma once
// The one source of randomness. Every random choice goes through Draw(n), so
// tests can substitute a scripted source.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <sys/types.h>
#include <type_traits>

namespace zorvane {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [0, n); 0 when n is 0.
    virtual std::uint32_t Draw(std::uint32_t n) = 0;
};

// Maps raw words onto [0, n) without bias (Lemire's multiply-and-reject).
// nextWord supplies fresh uniform values of type Word; it is called again only
// when a value falls into the short rejected band. The program draws 32-bit
// words; narrower widths exist so that tests can enumerate every input.
template <std::unsigned_integral Word = std::uint32_t, typename NextWord>
Word UnbiasedBelow(std::type_identity_t<Word> n, NextWord&& nextWord) {
    static_assert(sizeof(Word) <= sizeof(std::uint32_t), "the product needs twice the width");
    using Product =
        std::conditional_t<sizeof(Word) == sizeof(std::uint32_t), std::uint64_t, std::uint32_t>;
    constexpr int kBits = std::numeric_limits<Word>::digits;
    if (n == 0) {
        return 0;
    }
    Product product = static_cast<Product>(static_cast<Word>(nextWord())) * n;
    auto low = static_cast<Word>(product);
    if (low < n) {
        const auto threshold =
            static_cast<Word>(static_cast<Word>(Word{0} - n) % n); // 2^kBits mod n
        while (low < threshold) {
            product = static_cast<Product>(static_cast<Word>(nextWord())) * n;
            low = static_cast<Word>(product);
        }
    }
    return static_cast<Word>(product >> kBits);
}

// The kernel's CSPRNG (getrandom), read in blocks. Each random word is wiped
// from the buffer as it is used, and the rest when the source is destroyed.
// The buffer is wiped in a forked child (MADV_WIPEONFORK, else a process-id
// check), so a child never repeats its parent's draws.
class SystemRandomSource final : public RandomSource {
public:
    static constexpr std::size_t kBufferWords = 4096;

    SystemRandomSource();
    ~SystemRandomSource() override;
    SystemRandomSource(const SystemRandomSource&) = delete;
    SystemRandomSource& operator=(const SystemRandomSource&) = delete;

    // Inline so that generation loops over this source avoid a call per character.
    std::uint32_t Draw(std::uint32_t n) override {
        return UnbiasedBelow(n, [this] { return NextWord(); });
    }

    // The buffer as it stands, and how many of its words are still unused
    // (the last ones); for tests of the wiping.
    std::span<const std::uint32_t> BufferForTesting() const { return {block_->words}; }
    std::size_t UnusedWordsForTesting() const { return block_->unused; }

private:
    // Lives in its own pages, which a forked child receives zeroed, unused
    // count included, so the child's first draw refills.
    struct Block {
        std::uint32_t words[kBufferWords];
        std::size_t unused;
    };

    std::uint32_t NextWord() {
        if (block_->unused == 0 || (!wipedOnFork_ && ForkedSinceRefill())) {
            Refill();
        }
        std::uint32_t& slot = block_->words[kBufferWords - block_->unused];
        --block_->unused;
        const std::uint32_t word = slot;
        slot = 0;
        return word;
    }
    bool ForkedSinceRefill() const;
    void Refill();

    Block* block_ = nullptr;
    std::size_t mappedBytes_ = 0;
    bool wipedOnFork_ = false;
    pid_t refillProcess_ = 0;
};

// The process-wide source the program draws from.
RandomSource& ProcessRandomSource();

// Fills buffer entirely from getrandom, retrying on EINTR and short reads.
// Throws std::system_error when the kernel refuses.
void FillFromKernel(void* buffer, std::size_t size);

} // namespace zorvane
