#!/usr/bin/env bash
# Checks one of the files that present Zorvane to the desktop with the tool
# that desktops and software centres themselves trust:
#   validate.sh desktop  FILE   desktop-file-validate (hints allowed)
#   validate.sh metainfo FILE   appstreamcli validate, strict, offline
#   validate.sh manpage  FILE   groff with every warning on
# Exits 77, which CTest reports as skipped, when the tool is not installed.
set -uo pipefail

kind=${1:?kind}
file=${2:?file}

case "$kind" in
desktop) tool=desktop-file-validate ;;
metainfo) tool=appstreamcli ;;
manpage) tool=groff ;;
*)
    echo "validate.sh: unknown kind '$kind'" >&2
    exit 2
    ;;
esac

if ! command -v "$tool" >/dev/null 2>&1; then
    echo "validate.sh: $tool is not installed; skipping"
    exit 77
fi
if [ ! -f "$file" ]; then
    echo "validate.sh: no such file: $file" >&2
    exit 1
fi

case "$kind" in
desktop) output=$(desktop-file-validate "$file" 2>&1) ;;
metainfo) output=$(appstreamcli validate --no-net --strict "$file" 2>&1) ;;
manpage) output=$(groff -man -ww -z "$file" 2>&1) ;;
esac
status=$?
printf '%s\n' "$output"

# desktop-file-validate exits 0 on warnings and groff on every complaint, so
# their words count too; appstreamcli --strict already fails on anything above
# a pedantic note.
if [ "$status" -ne 0 ]; then
    exit 1
fi
case "$kind" in
desktop) ! grep -Eq ': (error|warning): ' <<<"$output" || exit 1 ;;
manpage) [ -z "$output" ] || exit 1 ;;
esac
exit 0
