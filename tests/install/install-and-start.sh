#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, checks that exactly the
# expected files arrive there with the expected modes, then starts the
# installed program on a virtual X server, waits for its window, and checks
# that it stays up until stopped and writes nothing into the prefix. Needs
# Xvfb and xdotool.
#   install-and-start.sh CMAKE BUILD_DIR BINDIR DATADIR MANDIR APP_ID
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-display.sh"

cmake=${1:?cmake}
build=${2:?build dir}
bindir=${3:?bindir}
datadir=${4:?datadir}
mandir=${5:?mandir}
app_id=${6:?application id}

work=$(mktemp -d)
program_pid=
# Installing rewrites the build's list of installed files, which a person may
# still need to uninstall a real installation from that build: keep it.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$work/manifest"
fi
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    stop_virtual_display
    if [ -e "$work/manifest" ]; then
        mv -f "$work/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

# Mode and path of every file and link under a folder.
file_list() {
    (cd "$1" && find . -mindepth 1 \( -type f -o -type l \) -printf '%m %P\n' | LC_ALL=C sort)
}

# Mode, time, size and path of everything under a folder, folders included.
fingerprint() {
    (cd "$1" && find . -mindepth 1 -printf '%m %T@ %s %P\n' | LC_ALL=C sort)
}

LC_ALL=C sort >"$work/expected" <<LIST
755 $bindir/zorvane
755 $bindir/zorvane-cli
644 $datadir/bash-completion/completions/zorvane-cli
644 $datadir/applications/zorvane.desktop
644 $datadir/doc/zorvane/changelog.gz
644 $datadir/doc/zorvane/copyright
644 $datadir/icons/hicolor/scalable/apps/zorvane.svg
644 $datadir/metainfo/$app_id.metainfo.xml
644 $mandir/man1/zorvane.1.gz
644 $mandir/man1/zorvane-cli.1.gz
LIST
file_list "$prefix" >"$work/installed"
if ! diff -u "$work/expected" "$work/installed"; then
    echo "install-and-start: the installed files differ from the expected list" >&2
    exit 1
fi

# The desktop entry, the metadata and the icon must also find each other the
# way a software centre looks them up in an installed tree.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net --strict "$prefix"
fi

# The installed command-line program runs without a display, and bash
# completes its commands from the installed completion.
lines=$(env -i HOME="$work/home" "$prefix/$bindir/zorvane-cli" generate -n 3 -l 12 | wc -l)
[ "$lines" -eq 3 ] || { echo "install-and-start: the installed zorvane-cli printed $lines lines" >&2; exit 1; }
completed=$(bash -c 'source "$1"; COMP_WORDS=(zorvane-cli gen); COMP_CWORD=1; _zorvane_cli; echo "${COMPREPLY[*]}"' \
    _ "$prefix/$datadir/bash-completion/completions/zorvane-cli")
[ "$completed" = generate ] || { echo "install-and-start: the completion offers '$completed'" >&2; exit 1; }

fingerprint "$prefix" >"$work/before"

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "install-and-start: $tool is not installed (bash scripts/setup.sh --test installs it)" >&2
        exit 1
    fi
done
start_virtual_display "$work"
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME DISPLAY="$virtual_display" QT_QPA_PLATFORM=xcb \
    HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime \
    "$prefix/$bindir/zorvane" >"$work/program.log" 2>&1 </dev/null &
program_pid=$!

if ! wait_for_window "$program_pid" Zorvane 30; then
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "install-and-start: the installed program showed no window within 30 s" >&2
    else
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        echo "install-and-start: the installed program ended by itself (status $status)" >&2
    fi
    cat "$work/program.log" >&2
    exit 1
fi
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
if [ "$status" -ne 143 ]; then
    echo "install-and-start: the program did not end by the stop signal (status $status)" >&2
    cat "$work/program.log" >&2
    exit 1
fi

fingerprint "$prefix" >"$work/after"
if ! diff -u "$work/before" "$work/after"; then
    echo "install-and-start: the running program changed the install prefix" >&2
    exit 1
fi
echo "install-and-start: $(wc -l <"$work/installed") files installed as expected; the program ran until stopped"
