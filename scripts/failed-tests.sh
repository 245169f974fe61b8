#!/usr/bin/env bash
# Prints the end of each failed test's output from a build's last ctest run,
# so that a log read from its tail shows why a suite failed, not only which
# tests did.
#   failed-tests.sh BUILD_DIR [LINES]
set -uo pipefail
build=${1:?build folder}
lines=${2:-30}
log=$build/Testing/Temporary/LastTest.log
failed=$build/Testing/Temporary/LastTestsFailed.log
[ -r "$log" ] && [ -r "$failed" ] || exit 0

echo "---- the end of each failed test's output ($build) ----"
# LastTestsFailed.log holds "NUMBER:NAME" lines.
while IFS=: read -r _ name; do
    [ -n "$name" ] || continue
    echo "== $name"
    awk -v name="$name" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " && substr($0, index($0, "Test: ") + 6) == name { inside = 1; next }
        inside && /^----------------------------------------------------------$/ { output = 1; next }
        inside && output && /^<end of output>$/ { exit }
        inside && output { print }
    ' "$log" | tail -n "$lines"
done <"$failed"
