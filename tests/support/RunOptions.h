#pragma once
// The options of a run as the tests state them: type, case, length and how
// many passwords; everything else at its default.

#include "core/Generator.h"

#include <cstdint>

namespace zorvane::test {

inline PasswordOptions RunOptions(ContentType type, CaseMode caseMode, std::int32_t length,
                                  std::int32_t quantity = 1) {
    PasswordOptions options;
    options.quantity = quantity;
    options.length = length;
    options.contentType = type;
    options.caseMode = caseMode;
    return options;
}

} // namespace zorvane::test
