#pragma once
// The dictionary's words as the program holds them.

#include <string>
#include <vector>

namespace zorvane {

// Words in file or display order; duplicates allowed.
using WordList = std::vector<std::string>;

} // namespace zorvane
