#pragma once
// Keeps the passwords in this process's memory out of reach of other processes.

namespace zorvane {

// Makes the process non-dumpable (no core file, no ptrace by other processes
// of the same user, no /proc/self/mem for them) and sets the core file size
// limit to 0, which children inherit. Returns false when either step failed;
// the program still runs, with less protection.
bool MakeProcessUndumpable();

} // namespace zorvane
