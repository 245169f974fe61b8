#pragma once
// The options of a run as the tests state them: type, case, length and how
// many passwords; everything else at its default. And the texts of a run.

#include "core/Generator.h"

#include <cstdint>
#include <string>
#include <vector>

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

// The texts of a whole run, in order, drawn from source.
inline std::vector<std::string> RunTexts(const PasswordOptions& options, const WordList& words,
                                         RandomSource& source) {
    std::vector<std::string> texts;
    Generate(
        options, words, [&](GeneratedPassword&& row) { texts.push_back(std::move(row.text)); },
        source);
    return texts;
}

} // namespace zorvane::test
