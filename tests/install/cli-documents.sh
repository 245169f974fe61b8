#!/usr/bin/env bash
# zorvane-cli's --help, its manual page and its bash completion name the same
# options and the same values, so none of them can fall behind the program:
#   cli-documents.sh PROGRAM MANPAGE COMPLETION
set -uo pipefail

program=${1:?program}
manpage=${2:?manual page}
completion=${3:?bash completion}

failures=0
fail() {
    echo "cli-documents: $*" >&2
    failures=$((failures + 1))
}

help=$("$program" --help) || fail "--help failed"

# Long and short option names, one per line, sorted.
options_of() { grep -oE -- '(^|[ ,(])--?[a-z][a-z-]*' | sed 's/^[ ,(]//' | LC_ALL=C sort -u; }

help_options=$(options_of <<<"$help")
# The manual page writes a dash as \-.
man_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH EXIT STATUS/p' "$manpage" | sed 's/\\-/-/g' |
    grep -E '^\.(B|BI|BR) ' | options_of)
# The completion offers the long names.
completion_options=$(grep -E '^ *(local )?options=' "$completion" | grep -oE -- '--[a-z][a-z-]*' | LC_ALL=C sort -u)
help_long_options=$(grep -- '^--' <<<"$help_options")

[ "$help_options" = "$man_options" ] ||
    fail "--help and the manual page differ: $(diff <(echo "$help_options") <(echo "$man_options") | grep '^[<>]' | tr '\n' ' ')"
[ "$help_long_options" = "$completion_options" ] ||
    fail "--help and the completion differ: $(diff <(echo "$help_long_options") <(echo "$completion_options") | grep '^[<>]' | tr '\n' ' ')"

# Every value of every option that takes words is named in all three.
for value in alphabets numeric alphanumeric special alphaspecial all upper lower random \
    prefix suffix plain list csv json generate strength; do
    grep -qw -- "$value" <<<"$help" || fail "--help does not name '$value'"
    grep -qw -- "$value" "$manpage" || fail "the manual page does not name '$value'"
    grep -qw -- "$value" "$completion" || fail "the completion does not offer '$value'"
done

# Both say the same about the exit statuses.
for status in 0 1 2; do
    grep -q "^\.B $status$" "$manpage" || fail "the manual page lacks exit status $status"
    grep -qE "(^| )$status (on|when)" <<<"$help" || fail "--help lacks exit status $status"
done

# The completion offers each value of -t and no other.
types=$(bash -c 'source "$1"; COMP_WORDS=(zorvane-cli generate -t ""); COMP_CWORD=3; _zorvane_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | tr '\n' ' ')
[ "$types" = "all alphabets alphanumeric alphaspecial numeric special " ] ||
    fail "the completion offers '$types' for -t"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "cli-documents: --help, the manual page and the completion agree"
