#!/usr/bin/env bash
# Builds the Debian package from a configured build into a temporary folder
# and checks it the way Debian would take it:
#   package.sh CPACK BUILD_DIR ABOUT_UI
# - lintian at its default level reports no error and no warning;
# - both programs in it are stripped and hardened (full RELRO with BIND_NOW,
#   PIE, the stack protector, fortified libc calls);
# - it recommends Qt's Wayland plug-in;
# - its copyright file carries the notice that the About box shows.
set -uo pipefail

cpack=${1:?cpack}
build=${2:?build dir}
about_ui=${3:?About box layout}

for tool in lintian dpkg-deb readelf file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package: $tool is not installed (bash scripts/setup.sh --test installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "package: $*" >&2
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
    exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { fail "cpack made no .deb"; exit 1; }

# lintian says "running with root privileges is not recommended" on stderr;
# only its tags count.
lintian_status=0
lintian --fail-on none "$deb" >"$work/lintian.log" 2>"$work/lintian.err" || lintian_status=$?
cat "$work/lintian.log"
if [ "$lintian_status" -ne 0 ]; then
    cat "$work/lintian.err" >&2
    fail "lintian itself failed (status $lintian_status)"
fi
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
fi

dpkg-deb -x "$deb" "$work/root"
for name in zorvane zorvane-cli; do
    program=$work/root/usr/bin/$name
    if [ ! -x "$program" ]; then
        fail "the package holds no usr/bin/$name"
        continue
    fi
    readelf -SW "$program" | grep -q ' \.symtab ' && fail "$name is not stripped"
    readelf -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW' || fail "$name lacks BIND_NOW"
    readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$name lacks a RELRO segment"
    readelf -hW "$program" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
    symbols=$(readelf --dyn-syms -W "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name lacks the stack protector"
    grep -Eq '__[a-z_]+_chk@' <<<"$symbols" || fail "$name calls no fortified libc function"
done
# The command-line program needs no toolkit.
readelf -dW "$work/root/usr/bin/zorvane-cli" | grep -q 'NEEDED.*libQt' && fail "zorvane-cli links Qt"
[ -f "$work/root/usr/share/bash-completion/completions/zorvane-cli" ] ||
    fail "the package holds no bash completion for zorvane-cli"

recommends=$(dpkg-deb -f "$deb" Recommends)
depends=$(dpkg-deb -f "$deb" Depends)
grep -Eq '(^|, )qt6-wayland( |,|$)' <<<"$recommends, $depends" ||
    fail "the package neither depends on nor recommends qt6-wayland (Recommends: $recommends)"

notice=$(sed -n 's/.*<string>\(Copyright ©[^<]*\)<\/string>.*/\1/p' "$about_ui" | head -n 1)
copyright=$work/root/usr/share/doc/zorvane/copyright
if [ -z "$notice" ]; then
    fail "no copyright notice found in $about_ui"
elif ! grep -qxF " $notice" "$copyright"; then
    fail "the copyright file lacks the About box's notice: $notice"
fi
holder_line="Copyright: ${notice#Copyright © }"
holder_line=${holder_line%%. All rights reserved.}
grep -qxF "$holder_line" "$copyright" || fail "the copyright file lacks the line '$holder_line'"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "package: $(basename "$deb") is lintian-clean, stripped and hardened"
