#pragma once
// What the tests of the wiping read of a SystemRandomSource: its buffer as it
// stands, and how many of its words are still unused (the last ones).

#include "core/RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zorvane {

struct SystemRandomSourceTestAccess {
    static std::span<const std::uint32_t> Buffer(const SystemRandomSource& source) {
        return {source.stock_->words};
    }
    static std::size_t UnusedWords(const SystemRandomSource& source) {
        return source.stock_->unused;
    }
};

} // namespace zorvane
