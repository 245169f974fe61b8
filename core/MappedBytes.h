#pragma once
// Memory taken straight from the kernel for buffers that hold secrets or are
// large: the allocator would keep freed blocks in the process (its heap only
// shrinks from the top, and large frees raise the size below which it stops
// mapping), while an unmapped range goes back to the system at once.

#include <cstddef>

namespace zorvane {

class MappedBytes {
public:
    MappedBytes() = default;
    // At least bytes of zeros, rounded up to whole pages. The pages are only
    // made when first touched, so a generous size costs address space alone.
    explicit MappedBytes(std::size_t bytes);
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    // Unmaps without wiping: callers that held secrets call Release first.
    ~MappedBytes();

    char* Data() const { return data_; }
    std::size_t Capacity() const { return capacity_; }

    // At least bytes in all, keeping the contents. The kernel moves the pages
    // to a new address where needed instead of copying them, so no copy is
    // left behind. std::bad_alloc when the system has no room.
    void Grow(std::size_t bytes);
    // Makes the pages of the first bytes now, in one call, instead of one
    // page fault at a time as they are first written.
    void Populate(std::size_t bytes);
    // Wipes the first dirtyBytes, then gives every page back to the system.
    void Release(std::size_t dirtyBytes);

private:
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// Asks the kernel to back the whole 2 MiB stretches of a large buffer with
// huge pages before it is first written: one page fault for every 2 MiB
// instead of every 4 KiB, which is most of the cost of filling a buffer of
// a hundred megabytes. Smaller buffers, and a kernel that declines, are left
// as they are.
void AskForHugePages(void* data, std::size_t bytes);

} // namespace zorvane
