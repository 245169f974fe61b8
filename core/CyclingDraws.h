#pragma once
// The generator's draws of a run's characters, straight from a source's stock.

#include "core/RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace zorvane {

// Calls f(std::integral_constant<std::size_t, K>{}) for K from 0 to Count - 1,
// in order, so that f can name members of a tuple or array by K.
template <std::size_t Count, typename F> [[gnu::always_inline]] inline void ForEachIndex(F&& f) {
    [&]<std::size_t... K>(std::index_sequence<K...>) {
        (f(std::integral_constant<std::size_t, K>{}), ...);
    }
    (std::make_index_sequence<Count>{});
}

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

} // namespace zorvane
