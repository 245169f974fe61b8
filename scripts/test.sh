#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes each fuzz
# target for ZORVANE_FUZZ_SECONDS (60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
# A failed suite ends with the end of each failed test's output, so that the
# last lines of the log say why.
for preset in default asan; do
    if ! cmake --workflow --preset "$preset"; then
        bash scripts/failed-tests.sh "build/$preset"
        exit 1
    fi
done
bash scripts/fuzz.sh
echo "test: all suites passed in both builds and every fuzz target held"
