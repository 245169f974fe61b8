#pragma once
// The names and locks of a save's temporary files, and the removal of those
// that killed saves left behind.

#include "core/FileDescriptor.h"

#include <string>
#include <string_view>

namespace zorvane {

// A fresh name ".zorvane-" + 12 random letters or digits + ".tmp".
std::string TemporaryName();

// Whether name has the exact pattern of TemporaryName: a file of the user's
// own called ".zorvane-notes" or ".zorvane-list.txt" does not.
bool IsTemporaryName(std::string_view name);

// A save holds its temporary file locked from its first byte to its rename,
// so that a later save can tell a file some running copy is writing from one
// a killed save left. Where the file system has no locks nothing is held,
// and nothing is ever taken for left over. The hold is a second descriptor
// of the same open file: the lock outlives the close that reports late write
// errors, until the caller lets the hold go after the rename.
FileDescriptor HoldWhileWriting(int fd);

// Removes from the folder held by folder the temporary files that killed
// saves left: names of TemporaryName's pattern, the user's own regular
// files, which no running save holds locked. Saves that create a named
// temporary file hold the folder shared until their file is locked, so
// while one does, nothing is removed. Never waits for a lock.
void RemoveLeftovers(int folder);

} // namespace zorvane
