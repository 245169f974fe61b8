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

. scripts/virtual-display.sh

cmake --preset run >/dev/null
cmake --build --preset run
program=$PWD/build/run/app/zorvane

work=$(mktemp -d)
program_pid=
cleanup() {
    # A process ended by the signal makes wait fail, which must not end the clean-up early.
    if [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; then
        wait "$program_pid" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display "$work"
DISPLAY=$virtual_display
export DISPLAY

# An empty home: no dictionary, settings or theme of the person running this.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
    XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 </dev/null &
program_pid=$!

if ! wait_for_window "$program_pid" Zorvane 20; then
    echo "screenshot: the main window did not appear within 20 s" >&2
    cat "$work/program.log" >&2
    exit 1
fi
window=$(xdotool search --onlyvisible --name '^Zorvane$' | head -n 1)

# Quantity's access key (Alt+Q) reaches its box wherever focus starts: ask
# for a dozen passwords, then press Generate Passwords (Alt+G). Without a
# window manager focus cannot be awaited (windowfocus --sync would wait for
# ever), so the window gets a moment to take it. Look at the picture: a list
# of one row means the keys went elsewhere.
xdotool windowfocus "$window"
sleep 0.5
xdotool key --window "$window" alt+q ctrl+a
xdotool type --window "$window" --delay 20 12
xdotool key --window "$window" alt+g
sleep 1

mkdir -p "$(dirname "$output")"
# -strip keeps the capture time out of the file, so an unchanged window gives the same bytes.
import -window "$window" -strip "$work/shot.png"
mv "$work/shot.png" "$output"
echo "screenshot: wrote $output ($(identify -format '%wx%h' "$output"))"
