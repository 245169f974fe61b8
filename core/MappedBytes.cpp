/*
 * Wraps an anonymous private mapping whose size is held in whole pages. A null data_ goes with a
 * capacity_ of zero, and moving hands over both and leaves the source empty. Release is the one
 * place that unmaps, so the destructor and move assignment go through it with nothing to wipe.
 */
#include "core/MappedBytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace zorvane {

namespace {

// Rounds up to a page multiple: with 4096-byte pages, 5000 becomes 8192 and 0 stays 0. The check
// keeps the addition from wrapping round to a tiny size.
std::size_t WholePages(std::size_t bytes) {
    static const auto kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    if (bytes > SIZE_MAX - kPage) {
        throw std::bad_alloc();
    }
    return (bytes + kPage - 1) / kPage * kPage;
}

} // namespace

MappedBytes::MappedBytes(std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const std::size_t size = WholePages(bytes);
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    data_ = static_cast<char*>(pages);
    capacity_ = size;
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        // This unmaps the old pages unwiped, so an owner of secrets must call Release with its own
        // count first.
        Release(0);
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

MappedBytes::~MappedBytes() {
    Release(0);
}

void MappedBytes::Grow(std::size_t bytes) {
    if (bytes <= capacity_) {
        return;
    }
    // mremap needs an existing mapping, so an empty object takes a fresh one.
    if (data_ == nullptr) {
        *this = MappedBytes(bytes);
        return;
    }
    const std::size_t size = WholePages(bytes);
    void* pages = ::mremap(data_, capacity_, size, MREMAP_MAYMOVE);
    // A failed mremap leaves the old mapping in place, and the members still describe it.
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    data_ = static_cast<char*>(pages);
    capacity_ = size;
}

void MappedBytes::Populate(std::size_t bytes) {
    const std::size_t size = std::min(WholePages(bytes), capacity_);
    if (size > 0) {
        // A kernel without it leaves the pages to be made on first write.
        ::madvise(data_, size, MADV_POPULATE_WRITE);
    }
}

void MappedBytes::Release(std::size_t dirtyBytes) {
    if (data_ == nullptr) {
        return;
    }
    // explicit_bzero is used because a plain memset just before the unmapping could be optimised
    // away. The count is capped to stay inside the mapping.
    explicit_bzero(data_, dirtyBytes < capacity_ ? dirtyBytes : capacity_);
    ::munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
}

void AskForHugePages(void* data, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start is rounded up and the end down, so only whole stretches are advised: 5 MiB from
    // 0x300000 gives 0x400000 to 0x800000.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

} // namespace zorvane
