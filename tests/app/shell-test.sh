# What the shell tests of the two programs share. Sourced as
#   . shell-test.sh NAME
# it gives $work, a private folder removed on exit; background_pid, a process
# the test started and has not yet ended, killed on exit; cleanup_more, a
# function the test may define for anything else to undo on exit; fail
# MESSAGE, which counts a failure and names the test; and finish, which ends
# the test with status 1 when anything failed.

test_name=${1:?test name}

work=$(mktemp -d)
background_pid=
cleanup() {
    if [ -n "$background_pid" ]; then
        kill "$background_pid" 2>/dev/null || true
    fi
    if declare -F cleanup_more >/dev/null; then
        cleanup_more
    fi
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "$test_name: $*" >&2
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$test_name: $failures failures" >&2
        exit 1
    fi
    echo "$test_name: every case answered as expected"
}
