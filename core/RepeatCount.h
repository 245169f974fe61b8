#pragma once
// How many of a run's passwords repeat an earlier one, for the status line.

#include "core/PasswordBlock.h"

#include <cstddef>

namespace zorvane {

// Rows whose password equals that of an earlier row.
std::size_t CountRepeatedRows(PasswordRows passwords);

} // namespace zorvane
