#pragma once
// Whether memory is still mapped into the process: a range given back to the
// system is no longer there.

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvane::test {

// Whether every page of [bytes, bytes + size) is mapped.
inline bool Mapped(const char* bytes, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t start = at / page * page;
    const std::size_t length = at - start + size;
    std::vector<unsigned char> resident(length / page + 1);
    // mincore fails with ENOMEM when a page of the range is not mapped.
    return ::mincore(reinterpret_cast<void*>(start), length, resident.data()) == 0 ||
           errno != ENOMEM;
}

} // namespace zorvane::test
