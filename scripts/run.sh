#!/usr/bin/env bash
# Sets up, builds and starts Zorvane.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --target zorvane
exec ./build/default/app/zorvane
