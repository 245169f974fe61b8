#pragma once
// What every window benchmark sets before its application object: no
// display needed, and the windows' data kept out of the user's own folders.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zorvane::bench {

inline void UseOffscreenAndPrivateData(const QTemporaryDir& dataHome) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
}

// Runs the benchmarks the command line selects, with the windows made.
inline int RunSelectedBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zorvane::bench
