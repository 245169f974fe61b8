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

namespace {

std::size_t WholePages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

SystemRandomSource::SystemRandomSource() : mappedBytes_(WholePages(sizeof(RandomWordStock))) {
    void* pages =
        ::mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "mmap");
    }
    stock_ = static_cast<RandomWordStock*>(pages); // anonymous pages start zeroed: nothing unused
    // Kernels before 4.14 lack it; the process-id check of every word then stands in.
    if (::madvise(pages, mappedBytes_, MADV_WIPEONFORK) == 0) {
        UseStock(stock_);
    }
}

SystemRandomSource::~SystemRandomSource() {
    // Leftover random words could reveal the tail of the last passwords made.
    explicit_bzero(stock_, sizeof(RandomWordStock));
    ::munmap(stock_, mappedBytes_);
}

void SystemRandomSource::Refill(RandomWordStock& stock) {
    FillFromKernel(stock.words, sizeof stock.words);
    stock.unused = RandomWordStock::kWords;
    refillProcess_ = ::getpid();
}

std::uint32_t SystemRandomSource::DrawUnstocked(std::uint32_t n) {
    return UnbiasedBelow(n, [this] {
        if (::getpid() != refillProcess_) {
            stock_->unused = 0; // a forked child never uses its parent's words
        }
        return TakeWord(*stock_);
    });
}

RandomSource& ProcessRandomSource() {
    static SystemRandomSource source;
    return source;
}

} // namespace zorvane
