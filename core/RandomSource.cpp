#include "core/RandomSource.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>
#include <system_error>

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

SystemRandomSource::~SystemRandomSource() {
    // Leftover random words could reveal the tail of the last passwords made.
    explicit_bzero(buffer_.data(), sizeof buffer_);
}

void SystemRandomSource::Refill() {
    FillFromKernel(buffer_.data(), sizeof buffer_);
    next_ = 0;
}

RandomSource& ProcessRandomSource() {
    static SystemRandomSource source;
    return source;
}

} // namespace zorvane
