#pragma once
// The one source of randomness, and the kernel's behind it.

#include "core/MappedBytes.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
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

// Calls f(std::integral_constant<std::size_t, K>{}) for K from 0 to Count - 1,
// in order, so that f can name members of a tuple or array by K.
template <std::size_t Count, typename F> [[gnu::always_inline]] inline void ForEachIndex(F&& f) {
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (f(std::integral_constant<std::size_t, K>{}), ...);
    }
    (std::make_index_sequence<Count>{});
}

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

// The draws of a run's characters, which cycle through the bounds of up to
// three classes: draw i is below bounds[i % Lanes]. A source without a stock
// is asked Draw(bounds[i % Lanes]) for each, in order. With a stock, each
// class is a lane with a batch of its own (two classes of one size included),
// apart from the batches of Draw: its draws are the digits of its words, in
// order, as DigitsOfWord gives them, taken straight from the word by
// TakeDigit. The word stays in a register instead of a batch in memory, and
// the lanes of a cycle run side by side.
//
// During a run a lane's word still holds the draws already handed out, as the
// run's passwords do. When the run ends, only the draws still to come go back
// to the stock's lane batches, as digits, so the next run goes on with them;
// nothing else of the words is kept.
template <std::size_t Lanes> class CyclingDraws {
    static_assert(Lanes >= 1 && Lanes <= RandomWordStock::kLanes);

public:
    CyclingDraws(RandomSource& source, const std::array<std::uint32_t, Lanes>& bounds)
        : source_(source), stock_(source.stock_) {
        for (std::size_t k = 0; k < Lanes; ++k) {
            shapes_[k] = ShapeOf(bounds[k]);
            words_[k] = StartWord(shapes_[k]);
            if (stock_ != nullptr) {
                Resume(words_[k], shapes_[k], stock_->lanes[k]);
            }
        }
    }
    CyclingDraws(const CyclingDraws&) = delete;
    CyclingDraws& operator=(const CyclingDraws&) = delete;
    ~CyclingDraws() {
        if (stock_ != nullptr) {
            for (std::size_t k = 0; k < Lanes; ++k) {
                PutBack(words_[k], shapes_[k], stock_->lanes[k]);
            }
        }
        explicit_bzero(words_.data(), sizeof words_);
    }

    // The cycle taken twice: a period of 2 * Lanes places, each lane drawing
    // for one place in each round.
    static constexpr std::size_t kPeriod = 2 * Lanes;

    // Hands out the next count draws, i from 0, place = i % kPeriod. Draw i
    // comes one at a time as putOne(i, place, draw), or together with draw
    // i + Lanes as putPair(i, place, pair), where pair < n^2 is first * n +
    // second: one multiplication by n^2 gives both digits of the word at once.
    // Always inlined into its one caller, so that the captures of the puts and
    // the lanes stay in registers instead of being read back after every store.
    template <typename PutOne, typename PutPair>
    [[gnu::always_inline]] void Fill(std::size_t count, PutOne&& putOne, PutPair&& putPair) {
        if (stock_ == nullptr) {
            for (std::size_t i = 0; i < count; ++i) {
                putOne(i, i % kPeriod,
                       source_.Draw(static_cast<std::uint32_t>(shapes_[i % Lanes].n)));
            }
            return;
        }
        // A copy the compiler can keep in registers: its members are named by
        // constants only, and its address is never taken.
        std::array<Word, Lanes> words = words_;
        const std::array<Shape, Lanes>& shapes = shapes_;
        std::size_t start = 0;
        for (; start + kPeriod <= count; start += kPeriod) {
            // Fresh words are taken in the order of the places that need them:
            // first the lanes whose word is used up, at their first place,
            // then those with one draw left, at their second.
            ForEachIndex<Lanes>(
                [&](auto lane) { RefillIfUsedUp(std::get<lane>(words), std::get<lane>(shapes)); });
            ForEachIndex<Lanes>([&](auto lane) {
                putPair(start + lane, lane,
                        NextPair(std::get<lane>(words), std::get<lane>(shapes)));
            });
        }
        const std::size_t tail = count - start;
        ForEachIndex<kPeriod>([&](auto place) {
            if (place < tail) {
                constexpr std::size_t lane = place % Lanes;
                putOne(start + place, place, Next(std::get<lane>(words), std::get<lane>(shapes)));
            }
        });
        // Member by member: a copy of the whole array would read back the
        // registers' values through memory, one wide load over several stores.
        ForEachIndex<Lanes>([&](auto lane) {
            std::get<lane>(words_).low = std::get<lane>(words).low;
            std::get<lane>(words_).left = std::get<lane>(words).left;
        });
    }

private:
    // What a lane draws from: the rest of a word, and how many draws it holds.
    struct Word {
        std::uint64_t low;
        std::uint64_t left;
    };
    // A lane's bound and how its words are drawn, fixed for the run.
    struct Shape {
        std::uint64_t n;
        std::uint64_t square; // n^2, below which a pair of draws falls
        std::uint64_t size;   // draws a fresh word gives
        std::uint64_t power;
        std::uint64_t band;
    };

    static Shape ShapeOf(std::uint32_t n) {
        if (n <= 1) {
            return {n, n, 0, 1, 0};
        }
        const BatchShape shape = BatchShapeOf(n);
        return {n, std::uint64_t{n} * n, shape.size, shape.power, shape.band};
    }

    // Bounds 0 and 1 give 0 and take nothing: their word is 0 and never runs out.
    static Word StartWord(const Shape& shape) {
        return {0, shape.n <= 1 ? std::numeric_limits<std::uint64_t>::max() : 0};
    }

    // Takes over the draws the last run left for this bound; those of another
    // bound are never used.
    static void Resume(Word& word, const Shape& shape, DrawBatch& batch) {
        if (shape.n > 1 && batch.n == shape.n && batch.next < batch.size) {
            const unsigned pending = batch.size - batch.next;
            word.low = WordOfDigits(batch.draws + batch.next, pending, shape.n);
            word.left = pending;
        }
        explicit_bzero(&batch, sizeof batch);
    }

    static void PutBack(Word& word, const Shape& shape, DrawBatch& batch) {
        explicit_bzero(&batch, sizeof batch);
        if (shape.n <= 1 || word.left == 0) {
            return;
        }
        batch.n = static_cast<std::uint32_t>(shape.n);
        batch.size = static_cast<unsigned>(shape.size);
        batch.power = shape.power;
        batch.band = shape.band;
        batch.next = static_cast<unsigned>(shape.size - word.left);
        for (unsigned i = batch.next; i < batch.size; ++i) {
            batch.draws[i] = static_cast<std::uint16_t>(TakeDigit(word.low, shape.n));
        }
    }

    std::uint32_t Next(Word& word, const Shape& shape) {
        RefillIfUsedUp(word, shape);
        --word.left;
        return TakeDigit(word.low, shape.n);
    }

    void RefillIfUsedUp(Word& word, const Shape& shape) {
        if (word.left == 0) [[unlikely]] {
            word.low = FreshWord(shape);
            word.left = shape.size;
        }
    }

    // Two draws at once. The word holds at least one, and a fresh word at
    // least three.
    std::uint32_t NextPair(Word& word, const Shape& shape) {
        if (word.left >= 2) [[likely]] {
            word.left -= 2;
            return TakeDigit(word.low, shape.square);
        }
        const std::uint32_t first = TakeDigit(word.low, shape.n);
        word.low = FreshWord(shape);
        word.left = shape.size - 1;
        return first * static_cast<std::uint32_t>(shape.n) + TakeDigit(word.low, shape.n);
    }

    std::uint64_t FreshWord(const Shape& shape) {
        return source_.TakeKeptWord(*stock_, shape.power, shape.band);
    }

    RandomSource& source_;
    RandomWordStock* stock_;
    std::array<Word, Lanes> words_{};
    std::array<Shape, Lanes> shapes_{};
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
