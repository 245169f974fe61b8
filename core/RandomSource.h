#pragma once
// The one source of randomness, and the kernel's behind it.

#include "core/MappedBytes.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string.h>
#include <sys/types.h>
#include <type_traits>
#include <utility>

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

// Several uniform draws below n from one random word x: the base-n digits of
// floor(x * n^m / 2^w), most significant first, each the high half of one
// multiplication by n. The low half left after the last one is x * n^m mod
// 2^w; x is turned down when it falls below band = 2^w mod n^m, which is
// Lemire's multiply-and-reject on n^m, so every m-tuple of digits is exactly
// equally likely. Returns whether x was kept. The program uses 64-bit words;
// narrower ones let tests enumerate every input.
template <std::unsigned_integral Word, typename Digit>
inline bool DigitsOfWord(Word x, Word n, unsigned m, Word band, Digit* digits) {
    constexpr int kBits = std::numeric_limits<Word>::digits;
    static_assert(kBits <= 64, "the product needs twice the width");
    __extension__ using WideProduct = unsigned __int128;
    using Product = std::conditional_t<kBits == 64, WideProduct, std::uint64_t>;
    Word low = x;
    for (unsigned i = 0; i < m; ++i) {
        const Product product = static_cast<Product>(low) * n;
        digits[i] = static_cast<Digit>(product >> kBits);
        low = static_cast<Word>(product);
    }
    return low >= band;
}

// The digits of a kept word one at a time, as DigitsOfWord gives them all at
// once: low starts as the word, and each call returns the next digit below n
// and leaves the rest of the word in low. A word may be checked before its
// first digit, since the low half left after the last one is x * n^m mod 2^64.
inline std::uint32_t TakeDigit(std::uint64_t& low, std::uint64_t n) {
    __extension__ using Product = unsigned __int128;
    const Product product = static_cast<Product>(low) * n;
    low = static_cast<std::uint64_t>(product);
    return static_cast<std::uint32_t>(product >> 64);
}

// A word whose first `count` digits below n, taken by TakeDigit, are digits:
// the least w with floor(w * n^count / 2^64) equal to the number they spell.
// Lets pending draws kept as digits go on as a word. n^count is at most 2^60.
std::uint64_t WordOfDigits(const std::uint16_t* digits, unsigned count, std::uint64_t n);

// How a bound below 2^16 draws from 64-bit words: size draws a word, kept
// when x * power mod 2^64 >= band (power = n^size, the largest power up to 2^60).
struct BatchShape {
    unsigned size;
    std::uint64_t power;
    std::uint64_t band; // 2^64 mod power
};
BatchShape BatchShapeOf(std::uint32_t n);

// Draws below one bound made ahead, in a batch from one 64-bit word, and
// handed out in order; each is wiped as it is taken.
struct DrawBatch {
    static constexpr unsigned kMostDraws = 60; // n = 2: 2^60 is the largest power used
    std::uint32_t n;                           // 0: the batch is free
    unsigned size;                             // draws per batch: the largest m with n^m <= 2^60
    unsigned next;                             // draws from next on are fresh
    std::uint64_t power;                       // n^size
    std::uint64_t band;                        // 2^64 mod n^size
    std::uint16_t draws[kMostDraws];
};

// Raw random words, used in order from the front of the unused tail; each is
// wiped as it is taken, so the buffer never keeps a word that went into a
// password. The batches of small bounds live here too, so a forked child
// loses them with the words.
struct RandomWordStock {
    static constexpr std::size_t kWords = 4096;
    // Character classes and the like: a password draws from a few at a time.
    static constexpr std::size_t kBatches = 4;
    std::uint32_t words[kWords];
    std::size_t unused; // the last `unused` words are fresh
    DrawBatch batches[kBatches];
    std::size_t nextReplaced; // the batch a new bound takes when none is free
    // The draws a run of characters left over, one batch per class of the
    // cycle (see CyclingDraws), apart from the batches of single draws.
    static constexpr std::size_t kLanes = 3;
    DrawBatch lanes[kLanes];
};

template <std::size_t Lanes> class CyclingDraws;

// The one source of randomness. Every random choice goes through Draw(n).
// A source that buffers raw words hands its stock to the base class, so the
// common draw takes the next value of a batch inline with no call, and the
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
        return DrawFromStock(*stock_, n);
    }

    // Bounds up to this many are drawn in batches: a class of 26 letters takes
    // 64 bits for 12 draws (5.3 bits each where 4.7 are carried) instead of a
    // whole 32-bit word for each. Larger bounds (a big dictionary) take whole
    // words, where a multiply-and-reject wastes almost nothing.
    static constexpr std::uint32_t kMostDrawnInBatches = std::uint32_t{1} << 16;

protected:
    template <std::size_t Lanes> friend class CyclingDraws;

    // Draws go to stock from now on; nullptr sends them to DrawUnstocked.
    void UseStock(RandomWordStock* stock) { stock_ = stock; }

    std::uint32_t DrawFromStock(RandomWordStock& stock, std::uint32_t n) {
        if (n <= 1) {
            return 0;
        }
        if (n > kMostDrawnInBatches) {
            return UnbiasedBelow(n, [&] { return TakeWord(stock); });
        }
        DrawBatch& batch = BatchFor(stock, n);
        if (batch.next == batch.size) [[unlikely]] {
            FillBatch(stock, batch);
        }
        std::uint16_t& draw = batch.draws[batch.next++];
        const std::uint32_t value = draw;
        draw = 0;
        return value;
    }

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

    // The next two words of stock as one, low word first, until one is kept:
    // x * power mod 2^64 at least band, as DigitsOfWord checks it after the
    // last digit.
    std::uint64_t TakeKeptWord(RandomWordStock& stock, std::uint64_t power, std::uint64_t band) {
        for (;;) {
            std::uint64_t word = TakeWord(stock);
            word |= std::uint64_t{TakeWord(stock)} << 32;
            if (word * power >= band) {
                return word;
            }
        }
    }

    // Fills stock with fresh words and marks them all unused. Only a source
    // that uses a stock is asked; the base throws std::logic_error.
    virtual void Refill(RandomWordStock& stock);
    // Answers a draw while the source uses no stock.
    virtual std::uint32_t DrawUnstocked(std::uint32_t n) = 0;

private:
    static DrawBatch& BatchFor(RandomWordStock& stock, std::uint32_t n) {
        for (DrawBatch& batch : stock.batches) {
            if (batch.n == n) {
                return batch;
            }
        }
        return StartBatch(stock, n);
    }
    // Gives n a free batch, or wipes the oldest one's fresh draws and takes it.
    static DrawBatch& StartBatch(RandomWordStock& stock, std::uint32_t n);
    // Draws a new batch from the next kept word.
    void FillBatch(RandomWordStock& stock, DrawBatch& batch);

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

private:
    // The tests of the wiping read the buffer (tests/support).
    friend struct SystemRandomSourceTestAccess;

    void Refill(RandomWordStock& stock) override;
    // Only without MADV_WIPEONFORK: every draw checks for a fork first.
    std::uint32_t DrawUnstocked(std::uint32_t n) override;

    // The stock lives in pages of its own, which a forked child receives
    // zeroed, unused count and batches included, so the child's first draw
    // refills.
    MappedBytes pages_;
    RandomWordStock* stock_ = nullptr;
    pid_t refillProcess_ = 0;
};

// The process-wide source the program draws from.
RandomSource& ProcessRandomSource();

// Fills buffer entirely from getrandom, retrying on EINTR and short reads.
// Throws std::system_error when the kernel refuses.
void FillFromKernel(void* buffer, std::size_t size);

} // namespace zorvane
