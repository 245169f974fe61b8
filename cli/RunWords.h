#pragma once
// The dictionary words a run draws from.

#include "cli/Arguments.h"
#include "core/WordList.h"

#include <string_view>

namespace zorvane::cli {

// The name --dictionary takes for standard input.
inline constexpr std::string_view kStandardInputName = "-";

// The words of the chosen file, of standard input, or of the dictionary the
// window uses, read by the window's rules and never written. Throws Failure
// when there are none to draw.
WordList LoadRunWords(const Request& request);

} // namespace zorvane::cli
