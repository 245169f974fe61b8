#!/usr/bin/env bash
# Makes the README's picture of the main window from the real program:
# builds it if needed, starts it on a virtual X server with an empty home,
# fills the list through its own controls, and writes the window's image.
#   scripts/screenshot.sh [OUTPUT]   (default docs/screenshots/main-window.png)
# Run it again whenever the main window changes. It needs the packages that
# `bash scripts/setup.sh --test` installs (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshots/main-window.png}

for tool in Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot: $tool is missing; run: bash scripts/setup.sh --test" >&2
        exit 1
    fi
done

cmake --preset run >/dev/null
cmake --build --preset run
program=$PWD/build/run/app/zorvane

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    for pid in $program_pid $xvfb_pid; do
        # A process ended by the signal makes wait fail, which must not end the clean-up early.
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "screenshot: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# An empty home: no dictionary, settings or theme of the person running this.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 </dev/null &
program_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvane$' | head -n 1) || true
if [ -z "$window" ]; then
    echo "screenshot: the main window did not appear within 20 s" >&2
    cat "$work/program.log" >&2
    exit 1
fi

# The first Tab in the new window reaches the Quantity box: ask for a dozen
# passwords, then press Generate Passwords (Alt+G). Without a window manager
# focus cannot be awaited (windowfocus --sync would wait for ever), so the
# window gets a moment to take it. If the tab order changes, look at the
# picture: a list of one row means Tab went elsewhere.
xdotool windowfocus "$window"
sleep 0.5
xdotool key --window "$window" Tab ctrl+a
xdotool type --window "$window" --delay 20 12
xdotool key --window "$window" alt+g
sleep 1

mkdir -p "$(dirname "$output")"
# -strip keeps the capture time out of the file, so an unchanged window gives the same bytes.
import -window "$window" -strip "$work/shot.png"
mv "$work/shot.png" "$output"
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"
