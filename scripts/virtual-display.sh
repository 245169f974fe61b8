# Shell functions for running the program's windows on a private virtual X
# server, shared by the screenshot script and the tests that start the
# program. Source it, then:
#
#   start_virtual_display WORK_FOLDER
#       starts Xvfb on a display number it picks itself; sets
#       virtual_display (":N") and virtual_display_pid, or says why not and
#       returns 1.
#   wait_for_window PID TITLE SECONDS
#       waits until a window titled exactly TITLE is mapped on
#       $virtual_display (0), or PID has ended or SECONDS have passed (1).
#   stop_virtual_display
#
# Needs Xvfb and xdotool (bash scripts/setup.sh --test installs them).

virtual_display=
virtual_display_pid=

start_virtual_display() {
    local work=${1:?work folder}
    # Xvfb writes the free display number it chose to the given descriptor.
    # -noreset: by default the server resets when its last client leaves, and
    # a client that connects meanwhile (the program, right after the probe
    # below) is turned away.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    virtual_display_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start within 10 s:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    virtual_display=":$(cat "$work/display")"
    # On a loaded machine the number can come before the server takes clients.
    for _ in $(seq 150); do
        DISPLAY=$virtual_display xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb on $virtual_display took no client within 15 s:" >&2
    cat "$work/xvfb.log" >&2
    return 1
}

wait_for_window() {
    local pid=${1:?pid} title=${2:?title} seconds=${3:?seconds}
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        kill -0 "$pid" 2>/dev/null || return 1
        if DISPLAY=$virtual_display xdotool search --onlyvisible --name "^$title\$" \
            >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

stop_virtual_display() {
    if [ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null; then
        wait "$virtual_display_pid" 2>/dev/null || true
    fi
    virtual_display_pid=
}
