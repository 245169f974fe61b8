#!/usr/bin/env bash
# The format check fails on a file that differs from .clang-format and names
# it, and passes once the file is formatted.
#   catches-misformatted.sh CHECK_FORMAT_SCRIPT
set -uo pipefail

check=${1:?check-format script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'int  Answer( ){return 42;}\n' >"$work/Misformatted.cpp"
"$check" "$work" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -eq 77 ]; then
    cat "$work/out"
    exit 77
fi
if [ "$status" -ne 1 ] || ! grep -q 'Misformatted.cpp' "$work/err"; then
    echo "format check: a misformatted file passed (status $status)" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi

printf 'int Answer() {\n    return 42;\n}\n' >"$work/Misformatted.cpp"
if ! "$check" "$work" >"$work/out" 2>&1; then
    echo "format check: a formatted file failed" >&2
    cat "$work/out" >&2
    exit 1
fi
echo "format check: fails on a difference, passes without"
