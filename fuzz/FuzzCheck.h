#pragma once
// Stops a fuzz run when a property breaks, so libFuzzer keeps the input that broke it.
// The input itself is never printed: it may hold dictionary words.

#include <cstdio>
#include <cstdlib>

namespace zorvane::fuzz {

inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace zorvane::fuzz
