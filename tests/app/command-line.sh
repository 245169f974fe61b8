#!/usr/bin/env bash
# The program's command line, run with an empty environment so that no
# display is available:
#   command-line.sh PROGRAM VERSION
# --help and --version answer on stdout and exit 0; any other argument gives
# a one-line error and the usage on stderr and exits 2; the toolkit's own
# options still reach the toolkit (this part needs Xvfb and xdotool).
set -uo pipefail

program=${1:?program}
version=${2:?version}

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-display.sh"

. "$(dirname "${BASH_SOURCE[0]}")/shell-test.sh" command-line
cleanup_more() { stop_virtual_display; }

# Runs the program with no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
run_bare() {
    env -i PATH=/usr/bin:/bin HOME="$work" "$program" "$@" >"$work/out" 2>"$work/err"
}

# expect STATUS OUT_FIRST_LINE ERR_FIRST_LINE -- ARGS...
# An empty expected line means that stream must be empty.
expect() {
    local status=$1 out_line=$2 err_line=$3
    shift 4
    local actual=0
    run_bare "$@" || actual=$?
    local shown="zorvane $*"
    [ "$actual" -eq "$status" ] || fail "$shown: exit status $actual, expected $status"
    if [ -z "$out_line" ]; then
        [ ! -s "$work/out" ] || fail "$shown: unexpected output: $(head -n 1 "$work/out")"
    else
        [ "$(head -n 1 "$work/out")" = "$out_line" ] ||
            fail "$shown: output begins '$(head -n 1 "$work/out")', expected '$out_line'"
    fi
    if [ -z "$err_line" ]; then
        [ ! -s "$work/err" ] || fail "$shown: unexpected error output: $(head -n 1 "$work/err")"
    else
        [ "$(head -n 1 "$work/err")" = "$err_line" ] ||
            fail "$shown: error output begins '$(head -n 1 "$work/err")', expected '$err_line'"
        # The usage follows the one-line error.
        sed -n 2p "$work/err" | grep -q '^Usage: zorvane ' || fail "$shown: no usage after the error"
    fi
}

usage='Usage: zorvane [OPTION]...'
expect 0 "$usage" '' -- --help
expect 0 "$usage" '' -- -h
expect 0 "zorvane $version" '' -- --version
# An answer stops the reading of the arguments, as in other programs.
expect 0 "zorvane $version" '' -- --version --no-such-option
expect 2 '' "zorvane: unknown option '--no-such-option'" -- --no-such-option
expect 2 '' "zorvane: unknown option '-x'" -- -x
expect 2 '' "zorvane: unexpected argument 'passwords.txt'" -- passwords.txt
expect 2 '' "zorvane: unexpected argument '-'" -- -
# A toolkit option takes the next argument as its value, whatever it looks like.
expect 2 '' "zorvane: unexpected argument 'extra'" -- -style --help extra
expect 2 '' "zorvane: unexpected argument 'extra'" -- --style=Fusion extra
expect 2 '' "zorvane: option '-platform' needs a value" -- -platform

# An answer that cannot be written is a failure.
status=0
env -i PATH=/usr/bin:/bin "$program" --version >/dev/full 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "zorvane --version >/dev/full: exit status $status, expected 1"

# With no display in the environment the window can only open if -platform
# and -display reached the toolkit; -qwindowgeometry places it, and the other
# standard options come along.
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    fail "Xvfb and xdotool are needed for the toolkit's options (bash scripts/setup.sh --test)"
elif ! start_virtual_display "$work"; then
    fail "no virtual display for the toolkit's options"
else
    env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" "$program" \
        -platform xcb -display "$virtual_display" -style Fusion -reverse \
        -qwindowgeometry 640x480+10+10 >"$work/out" 2>"$work/err" </dev/null &
    background_pid=$!
    if wait_for_window "$background_pid" Zorvane 30; then
        DISPLAY=$virtual_display xdotool search --onlyvisible --name '^Zorvane$' \
            getwindowgeometry >"$work/geometry"
        grep -q 'Position: 10,10 ' "$work/geometry" ||
            fail "zorvane -qwindowgeometry 640x480+10+10: the window is not at 10,10: $(cat "$work/geometry")"
        kill -TERM "$background_pid"
        wait "$background_pid" 2>/dev/null
    elif kill -0 "$background_pid" 2>/dev/null; then
        fail "zorvane -platform xcb -display ...: no window within 30 s: $(cat "$work/err")"
    else
        status=0
        wait "$background_pid" || status=$?
        fail "zorvane -platform xcb -display ...: ended by itself with status $status: $(cat "$work/err")"
    fi
    background_pid=
fi

finish
