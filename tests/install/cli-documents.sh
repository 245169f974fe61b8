#!/usr/bin/env bash
# zorvane-cli's --help, its manual page and its bash completion name exactly
# the options and values of its option table, as zorvane-cli-docs lists them,
# so none of them can fall behind the program:
#   cli-documents.sh PROGRAM DOCS MANPAGE COMPLETION
set -uo pipefail

program=${1:?program}
docs=${2:?zorvane-cli-docs}
manpage=${3:?manual page}
completion=${4:?bash completion}

failures=0
fail() {
    echo "cli-documents: $*" >&2
    failures=$((failures + 1))
}

# The English --help is checked word for word below; German and French
# translate the descriptions and keep the names.
help=$(LANGUAGE= LC_ALL=C "$program" --help) || fail "--help failed"
table_options=$("$docs" options | LC_ALL=C sort -u) || fail "zorvane-cli-docs options failed"
table_choices=$("$docs" choices) || fail "zorvane-cli-docs choices failed"
[ -n "$table_options" ] && [ -n "$table_choices" ] || fail "the table lists no options or no values"

# Long and short option names, one per line, sorted.
options_of() { grep -oE -- '(^|[ ,(])--?[a-z][a-z-]*' | sed 's/^[ ,(]//' | LC_ALL=C sort -u; }
same_as_table() { # WHAT NAMES
    [ "$2" = "$3" ] ||
        fail "$1 and the option table differ: $(diff <(echo "$2") <(echo "$3") | grep '^[<>]' | tr '\n' ' ')"
}

# --help names them in its list of options, each line starting with a blank.
same_as_table "--help" "$table_options" "$(grep -E '^ +-' <<<"$help" | options_of)"
for language in de fr; do
    translated=$(LANGUAGE=$language "$program" --help) || fail "--help in $language failed"
    same_as_table "--help in $language" "$table_options" \
        "$(grep -E '^ +-' <<<"$translated" | options_of)"
done
# The manual page writes a dash as \-, and names them in the tags of OPTIONS.
same_as_table "the manual page" "$table_options" \
    "$(sed -n '/^\.SH OPTIONS/,/^\.SH EXIT STATUS/p' "$manpage" | sed 's/\\-/-/g' |
        grep -A1 -E '^\.TP' | grep -E '^\.(B|BI|BR) ' | options_of)"
# The completion offers the long names, and completes a value after every name.
same_as_table "the completion" "$(grep -- '^--' <<<"$table_options")" \
    "$(grep -E '^ *(local )?options=' "$completion" | grep -oE -- '--[a-z][a-z-]*' | LC_ALL=C sort -u)"

# Every value of every option that takes words is named in all three, and the
# completion offers after the option exactly the table's values.
completed_after() { # OPTION
    bash -c 'source "$1"; COMP_WORDS=(zorvane-cli generate "$2" ""); COMP_CWORD=3; _zorvane_cli; printf "%s\n" "${COMPREPLY[@]}"' \
        _ "$completion" "$1" | LC_ALL=C sort | tr '\n' ' '
}
while read -r option value; do
    grep -qw -- "$value" <<<"$help" || fail "--help does not name '$value' of $option"
    grep -qw -- "$value" "$manpage" || fail "the manual page does not name '$value' of $option"
done <<<"$table_choices"
for option in $(cut -d' ' -f1 <<<"$table_choices" | uniq); do
    expected=$(awk -v o="$option" '$1 == o { print $2 }' <<<"$table_choices" | LC_ALL=C sort | tr '\n' ' ')
    offered=$(completed_after "$option")
    [ "$offered" = "$expected" ] || fail "the completion offers '$offered' after $option, not '$expected'"
done
for command in generate passphrase strength; do
    grep -qw -- "$command" <<<"$help" || fail "--help does not name the command $command"
    grep -qw -- "$command" "$manpage" || fail "the manual page does not name the command $command"
    grep -qw -- "$command" "$completion" || fail "the completion does not offer the command $command"
done

# Both say the same about the exit statuses.
for status in 0 1 2; do
    grep -q "^\.B $status$" "$manpage" || fail "the manual page lacks exit status $status"
    grep -qE "(^| )$status (on|when)" <<<"$help" || fail "--help lacks exit status $status"
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "cli-documents: --help, the manual page and the completion agree with the option table"
