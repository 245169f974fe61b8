#pragma once
// Keeping a file the program could not read out of the way of a save.

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Renames whatever is at path (a file, folder, pipe or the link itself) to
// path + suffix, or to path + suffix + ".1", ".2", ... when that name is
// taken; an existing entry is never replaced. The path is reached as a save
// reaches it (PathWalk's LinkUse::Write), and the rename is made in the
// folder the walk holds. Returns the new name, or absent when nothing is at
// path. FileCreateError naming path when the walk or the rename fails.
std::optional<std::string> MoveAsideToFreeName(const std::string& path, std::string_view suffix);

} // namespace zorvane
