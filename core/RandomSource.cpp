#include "core/RandomSource.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/random.h>
#include <system_error>
#include <unistd.h>

namespace zorvane {

void FillFromKernel(void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
}

void RandomSource::Refill(RandomWordStock&) {
    throw std::logic_error("a random source without a stock was asked to refill one");
}

BatchShape BatchShapeOf(std::uint32_t n) {
    // At most 2^60, so a word is turned down with a chance below 1/16.
    std::uint64_t power = n;
    unsigned size = 1;
    while (size < DrawBatch::kMostDraws && power <= (std::uint64_t{1} << 60) / n) {
        power *= n;
        ++size;
    }
    return {size, power, (std::uint64_t{0} - power) % power};
}

std::uint64_t WordOfDigits(const std::uint16_t* digits, unsigned count, std::uint64_t n) {
    std::uint64_t number = 0;
    std::uint64_t power = 1;
    for (unsigned i = 0; i < count; ++i) {
        number = number * n + digits[i];
        power *= n;
    }
    __extension__ using Wide = unsigned __int128;
    const Wide scaled = Wide{number} << 64;
    const auto word = static_cast<std::uint64_t>((scaled + power - 1) / power);
    explicit_bzero(&number, sizeof number);
    return word;
}

DrawBatch& RandomSource::StartBatch(RandomWordStock& stock, std::uint32_t n) {
    DrawBatch* chosen = nullptr;
    for (DrawBatch& batch : stock.batches) {
        if (batch.n == 0) {
            chosen = &batch;
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = &stock.batches[stock.nextReplaced];
        stock.nextReplaced = (stock.nextReplaced + 1) % RandomWordStock::kBatches;
        explicit_bzero(chosen, sizeof *chosen); // its fresh draws are never used
    }
    const BatchShape shape = BatchShapeOf(n);
    chosen->n = n;
    chosen->size = shape.size;
    chosen->next = shape.size; // empty: the first draw fills it
    chosen->power = shape.power;
    chosen->band = shape.band;
    return *chosen;
}

void RandomSource::FillBatch(RandomWordStock& stock, DrawBatch& batch) {
    std::uint64_t word = TakeKeptWord(stock, batch.power, batch.band);
    DigitsOfWord<std::uint64_t>(word, batch.n, batch.size, batch.band, batch.draws); // kept
    explicit_bzero(&word, sizeof word);
    batch.next = 0;
}

SystemRandomSource::SystemRandomSource()
    : pages_(sizeof(RandomWordStock)), stock_(reinterpret_cast<RandomWordStock*>(pages_.Data())) {
    // Anonymous pages start zeroed: no unused words and no batches.
    // Kernels before 4.14 lack it; the process-id check of every word then stands in.
    if (::madvise(pages_.Data(), pages_.Capacity(), MADV_WIPEONFORK) == 0) {
        UseStock(stock_);
    }
}

SystemRandomSource::~SystemRandomSource() {
    // Leftover random words could reveal the tail of the last passwords made.
    pages_.Release(sizeof(RandomWordStock));
}

void SystemRandomSource::Refill(RandomWordStock& stock) {
    FillFromKernel(stock.words, sizeof stock.words);
    stock.unused = RandomWordStock::kWords;
    refillProcess_ = ::getpid();
}

std::uint32_t SystemRandomSource::DrawUnstocked(std::uint32_t n) {
    // Checked once per draw: a fork in another thread leaves this thread's
    // draw behind in the parent, so the child only ever starts a draw.
    if (::getpid() != refillProcess_) {
        // A forked child never uses its parent's words or batches.
        explicit_bzero(stock_, sizeof(RandomWordStock));
    }
    return DrawFromStock(*stock_, n);
}

RandomSource& ProcessRandomSource() {
    static SystemRandomSource source;
    return source;
}

} // namespace zorvane
