#pragma once
// The program needs a graphical display; without one it says so in one line
// instead of ending in the toolkit's abort.

namespace zorvane::app {

// Whether a display, or a platform chosen for Qt, is named in the
// environment or on the command line (platformGiven). When none is, the
// reason has been written to standard error.
bool DisplayNamed(bool platformGiven);

// From Watch to End, while the application object connects to the display,
// a fatal message becomes one line naming the display settings, then the
// program's end.
void WatchDisplayConnection();
void EndDisplayWatch();

} // namespace zorvane::app
