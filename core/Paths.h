#pragma once
// Where things live on disk: the program's file, the user's data folder and
// the dictionary, and the folder part of a path.

#include <optional>
#include <string>

namespace zorvane {

// The folder holding path: "." for a bare file name, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// The program file's path with its extension replaced by ".dic" (appended
// when the file name has no dot).
std::string DictionaryFilePath(const std::string& programPath);

// The running program's file (from /proc/self/exe).
std::string ProgramFilePath();

// $XDG_DATA_HOME/zorvane, else ~/.local/share/zorvane; absent when the user
// has no home folder (no HOME and no entry in the system's user list).
std::optional<std::string> UserDataFolder();

// Where the dictionary is: the file beside the program when one exists there
// and no one but the user or root can change it or its folder (in a shared
// folder another user's file would choose the words), else zorvane.dic in the
// per-user data folder; absent when there is neither.
std::optional<std::string> DictionaryLocation(const std::string& programPath = ProgramFilePath());

} // namespace zorvane
