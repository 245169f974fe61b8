#!/usr/bin/env bash
# Sets up, builds and starts Zorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The run preset builds the program alone, without the tests and benchmarks
# whose libraries only setup.sh --test installs.
cmake --preset run
cmake --build --preset run
exec ./build/run/app/zorvane "$@"
