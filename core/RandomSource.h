#pragma once
// The one source of randomness, and the kernel's behind it.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <sys/types.h>
#include <type_traits>

namespace zorvane {

// Maps raw words onto [0, n) without bias (Lemire's multiply-and-reject).
// nextWord supplies fresh uniform values of type Word; it is called again only
// when a value falls into the short rejected band. The program draws 32-bit
// words; narrower widths exist so that tests can enumerate every input.
// Declared inline because it runs once per generated character: without it
// the compiler leaves it a call inside the generation loop.
template <std::unsigned_integral Word = std::uint32_t, typename NextWord>
inline Word UnbiasedBelow(std::type_identity_t<Word> n, NextWord&& nextWord) {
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

// Raw random words, used in order from the front of the unused tail; each is
// wiped as it is taken, so the buffer never keeps a word that went into a
// password.
struct RandomWordStock {
    static constexpr std::size_t kWords = 4096;
    std::uint32_t words[kWords];
    std::size_t unused; // the last `unused` words are fresh
};

// The one source of randomness. Every random choice goes through Draw(n).
// A source that buffers raw words hands its stock to the base class, so the
// common draw is an inline multiply on the next word with no call, and the
// source is asked only to refill. A source without a stock (the scripted ones
// of the tests) answers every draw itself.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniformly distributed integer in [0, n); 0 when n is 0.
    std::uint32_t Draw(std::uint32_t n) {
        if (stock_ == nullptr) {
            return DrawUnstocked(n);
        }
        return UnbiasedBelow(n, [this] { return TakeWord(*stock_); });
    }

protected:
    // Draws go to stock from now on; nullptr sends them to DrawUnstocked.
    void UseStock(RandomWordStock* stock) { stock_ = stock; }

    // The next fresh word of stock, wiped from it; refills stock when none is left.
    std::uint32_t TakeWord(RandomWordStock& stock) {
        if (stock.unused == 0) [[unlikely]] {
            Refill(stock);
        }
        std::uint32_t& slot = stock.words[RandomWordStock::kWords - stock.unused];
        --stock.unused;
        const std::uint32_t word = slot;
        slot = 0;
        return word;
    }

    // Fills stock with fresh words and marks them all unused. Only a source
    // that uses a stock is asked; the base throws std::logic_error.
    virtual void Refill(RandomWordStock& stock);
    // Answers a draw while the source uses no stock.
    virtual std::uint32_t DrawUnstocked(std::uint32_t n) = 0;

private:
    RandomWordStock* stock_ = nullptr;
};

// The kernel's CSPRNG (getrandom), read in blocks. Each random word is wiped
// from the buffer as it is used, and the rest when the source is destroyed.
// The buffer is wiped in a forked child (MADV_WIPEONFORK, else a process-id
// check), so a child never repeats its parent's draws.
class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource();
    ~SystemRandomSource() override;
    SystemRandomSource(const SystemRandomSource&) = delete;
    SystemRandomSource& operator=(const SystemRandomSource&) = delete;

    // The buffer as it stands, and how many of its words are still unused
    // (the last ones); for tests of the wiping.
    std::span<const std::uint32_t> BufferForTesting() const { return {stock_->words}; }
    std::size_t UnusedWordsForTesting() const { return stock_->unused; }

private:
    void Refill(RandomWordStock& stock) override;
    // Only without MADV_WIPEONFORK: every word checks for a fork first.
    std::uint32_t DrawUnstocked(std::uint32_t n) override;

    // Lives in its own pages, which a forked child receives zeroed, unused
    // count included, so the child's first draw refills.
    RandomWordStock* stock_ = nullptr;
    std::size_t mappedBytes_ = 0;
    pid_t refillProcess_ = 0;
};

// The process-wide source the program draws from.
RandomSource& ProcessRandomSource();

// Fills buffer entirely from getrandom, retrying on EINTR and short reads.
// Throws std::system_error when the kernel refuses.
void FillFromKernel(void* buffer, std::size_t size);

} // namespace zorvane
