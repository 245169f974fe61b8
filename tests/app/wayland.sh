#!/usr/bin/env bash
# Starts the program on a headless Wayland compositor (weston's headless
# back end) with no X11 display in the environment, and shows from the
# program's own Wayland protocol log that its main window was made a
# toplevel on that compositor and drawn:
#   wayland.sh PROGRAM
# QT_QPA_PLATFORM names the wayland plug-in alone, so the toolkit has no
# other plug-in to fall back to, and DISPLAY is unset, so X11 is out of reach.
set -uo pipefail

program=${1:?program}

if ! command -v weston >/dev/null 2>&1; then
    echo "wayland: weston is not installed (bash scripts/setup.sh --test installs it)" >&2
    exit 1
fi

work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
program_pid=
cleanup() {
    for pid in $program_pid $weston_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

show_logs() {
    echo "--- weston" >&2
    cat "$work/weston.log" >&2
    echo "--- program (protocol lines left out)" >&2
    grep -v '^\[' "$work/program.err" >&2
}

export XDG_RUNTIME_DIR=$work
socket=zorvane-test
# The kiosk shell and no on-screen keyboard: weston then starts no helper
# programs of its own, so nothing outlives it.
cat >"$work/weston.ini" <<'INI'
[core]
shell=kiosk-shell.so
idle-time=0
[input-method]
path=
INI
weston --backend=headless-backend.so --socket="$socket" --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$work/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$work/$socket" ]; then
    echo "wayland: weston made no socket within 10 s" >&2
    show_logs
    exit 1
fi

# WAYLAND_DEBUG=client makes the Wayland client library log every request the
# program sends to the compositor.
env -u DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    WAYLAND_DEBUG=client HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    "$program" >"$work/program.out" 2>"$work/program.err" </dev/null &
program_pid=$!

# The surface that became the main window's toplevel, once it has one.
toplevel_surface() {
    sed -n 's/.*xdg_wm_base@[0-9]*\.get_xdg_surface(new id xdg_surface@[0-9]*, \(wl_surface@[0-9]*\)).*/\1/p' \
        "$work/program.err" | head -n 1
}

drawn=
for _ in $(seq 150); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        echo "wayland: the program ended by itself with status $status" >&2
        show_logs
        exit 1
    fi
    surface=$(toplevel_surface)
    if [ -n "$surface" ] && grep -q 'xdg_toplevel@[0-9]*\.set_title("Zorvane")' "$work/program.err" &&
        grep -q "$surface\.attach(wl_buffer@" "$work/program.err"; then
        drawn=yes
        break
    fi
    sleep 0.1
done
if [ -z "$drawn" ]; then
    echo "wayland: within 15 s the program drew no toplevel window titled Zorvane on the compositor" >&2
    show_logs
    exit 1
fi
echo "wayland: the main window is a Wayland toplevel ($surface) on headless weston, drawn, with no X11 display"
