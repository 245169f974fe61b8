#pragma once
// A random source that returns prepared draws and records every bound asked for,
// so tests can check exact passwords and the order of draws.

#include "core/RandomSource.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace zorvane::test {

class ScriptedSource final : public RandomSource {
public:
    ScriptedSource() = default;
    explicit ScriptedSource(std::vector<std::uint32_t> draws)
        : draws_(draws.begin(), draws.end()) {}

    // When the script runs out, every further draw answers fallback.
    void SetFallback(std::uint32_t value) { fallback_ = value; }

    std::uint32_t DrawUnstocked(std::uint32_t n) override {
        bounds.push_back(n);
        std::uint32_t value = fallback_;
        if (!draws_.empty()) {
            value = draws_.front();
            draws_.pop_front();
        }
        if (n == 0) {
            return 0;
        }
        if (value >= n) {
            throw std::logic_error("scripted draw out of range");
        }
        return value;
    }

    std::vector<std::uint32_t> bounds; // every n passed to Draw, in order

private:
    std::deque<std::uint32_t> draws_;
    std::uint32_t fallback_ = 0;
};

} // namespace zorvane::test
