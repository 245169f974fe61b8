#include "core/RandomSource.h"

#include <cerrno>
#include <cstring>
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

namespace {

std::size_t WholePages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

SystemRandomSource::SystemRandomSource() : mappedBytes_(WholePages(sizeof(Block))) {
    void* pages =
        ::mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "mmap");
    }
    block_ = static_cast<Block*>(pages); // anonymous pages start zeroed: nothing unused
    // Kernels before 4.14 lack it; the process-id check then stands in.
    wipedOnFork_ = ::madvise(pages, mappedBytes_, MADV_WIPEONFORK) == 0;
}

SystemRandomSource::~SystemRandomSource() {
    // Leftover random words could reveal the tail of the last passwords made.
    explicit_bzero(block_, sizeof(Block));
    ::munmap(block_, mappedBytes_);
}

bool SystemRandomSource::ForkedSinceRefill() const {
    return ::getpid() != refillProcess_;
}

void SystemRandomSource::Refill() {
    FillFromKernel(block_->words, sizeof block_->words);
    block_->unused = kBufferWords;
    refillProcess_ = ::getpid();
}

RandomSource& ProcessRandomSource() {
    static SystemRandomSource source;
    return source;
}

} // namespace zorvane
