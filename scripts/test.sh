#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes each fuzz
# target for ZORVANE_FUZZ_SECONDS (60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
cmake --workflow --preset default
cmake --workflow --preset asan
bash scripts/fuzz.sh
echo "test: all suites passed in both builds and every fuzz target held"
