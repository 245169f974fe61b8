#!/usr/bin/env bash
# zorvane-cli as a script uses it: every option, the exact bytes of every
# format, every error with its status and message, closed pipes, full disks,
# hostile dictionaries, links, languages and the process's protection.
#   cli.sh PROGRAM LIST_REFERENCE SCRIPTED_GETRANDOM VERSION
# LIST_REFERENCE writes rows the way the window saves its list; the preloaded
# SCRIPTED_GETRANDOM makes two runs with one seed draw the same passwords.
set -uo pipefail
set -f # the tables' arguments hold characters such as ? that are not patterns
umask 022

program=${1:?program}
reference=${2:?list reference}
scripted=${3:?scripted getrandom}
version=${4:?version}

. "$(dirname "${BASH_SOURCE[0]}")/shell-test.sh" cli

# Every run sees the same small environment: English, no dictionary yet.
export HOME=$work/home XDG_DATA_HOME=$work/data LC_ALL= LANGUAGE= LC_MESSAGES= LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_DATA_HOME"

# run ARGS...: status in $status, output in $work/out and $work/err.
run() {
    status=0
    "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# Runs with the scripted random source and the given seed.
run_seeded() {
    local seed=$1
    shift
    status=0
    LD_PRELOAD=$scripted ZORVANE_TEST_RANDOM_SEED=$seed "$program" "$@" >"$work/out" 2>"$work/err" ||
        status=$?
}

# expect_ok DESCRIPTION: the last run succeeded and said nothing on stderr.
expect_ok() {
    [ "$status" -eq 0 ] || fail "$1: exit status $status: $(head -c 300 "$work/err")"
    [ ! -s "$work/err" ] || fail "$1: unexpected error output: $(head -c 300 "$work/err")"
}

# expect_error STATUS MESSAGE -- ARGS...: one line on stderr, nothing on stdout.
expect_error() {
    local expected_status=$1 message=$2
    shift 3
    run "$@"
    local shown="zorvane-cli $*"
    [ "$status" -eq "$expected_status" ] || fail "$shown: exit status $status, expected $expected_status"
    [ ! -s "$work/out" ] || fail "$shown: printed to standard output"
    [ "$(cat "$work/err")" = "zorvane-cli: $message" ] ||
        fail "$shown: said '$(cat "$work/err")', expected 'zorvane-cli: $message'"
}

# every_line_matches REGEX DESCRIPTION: each output line matches, and there is at least one.
every_line_matches() {
    [ -s "$work/out" ] || { fail "$2: no output"; return; }
    if grep -qvE "$1" "$work/out"; then
        fail "$2: line '$(grep -vE "$1" "$work/out" | head -n 1)' does not match $1"
    fi
}

# ---- help and version ----
run --help
expect_ok "--help"
head -n 1 "$work/out" | grep -q '^Usage: zorvane-cli generate \[OPTION\]\.\.\.' || fail "--help: no usage line"
run -h
cmp -s <("$program" --help) "$work/out" || fail "-h differs from --help"
run --version
expect_ok "--version"
[ "$(cat "$work/out")" = "zorvane-cli $version" ] || fail "--version said '$(cat "$work/out")'"
# An answer stops the reading of the arguments; what came before still counts.
run generate --version --no-such-option
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "zorvane-cli $version" ] || fail "--version did not answer at once"
status=0
"$program" --help >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "--help >/dev/full: exit status $status, expected 1"

# ---- usage errors: status 2, one line with a hint ----
hint="(try 'zorvane-cli --help')"
while IFS='|' read -r message args; do
    # shellcheck disable=SC2086 # the arguments are words of the table
    expect_error 2 "$message $hint" -- $args
done <<'TABLE'
no command given: generate, passphrase or strength|
no command given: generate, passphrase or strength|-n 3
unknown command 'make': generate, passphrase or strength|make
unexpected argument 'extra'|generate extra
unknown option '--no-such-option'|generate --no-such-option
unknown option '-x'|generate -x
unknown option '--quant'|generate --quant 3
unknown option '-hx'|-hx
option '--quantity' needs a value|generate --quantity
option '-l' needs a value|generate -l
option '--strength' takes no value|generate --strength=yes
'ten' is not a valid number for -n|generate -n ten
'-5' is not a valid number for --length|generate --length=-5
'+5' is not a valid number for -l|generate -l +5
'1.5' is not a valid number for -l|generate -l1.5
'' is not a valid number for --quantity|generate --quantity=
'2147483648' is too large for -l|generate -l 2147483648
'18446744073709551616' is too large for -n|generate -n 18446744073709551616
unknown value 'hex' for -t; choose one of: alphabets, numeric, alphanumeric, special, alphaspecial, all|generate -t hex
unknown value 'title' for --case; choose one of: upper, lower, random|generate --case title
unknown value 'middle' for -w; choose one of: prefix, suffix|generate -w middle
unknown value 'xml' for --format; choose one of: plain, list, csv, json|generate --format xml
option '-n' does not apply to strength|strength -n 5
option '--format' does not apply to strength|strength --format json
option '-o' does not apply to strength|strength -o x
option '--strength' does not apply to strength|strength --strength
--words takes a number from 1 to 10, not '0'|generate -w prefix --words 0
--words takes a number from 1 to 10, not '11'|generate --words=11
'three' is not a valid number for --words|generate --words three
--separator takes at most 3 characters, not '----'|generate --separator ----
'a' is not allowed in --specials: printable ASCII characters other than letters, digits and blanks, each once|generate --specials !a
'!' is not allowed in --specials: printable ASCII characters other than letters, digits and blanks, each once|generate --specials=#!%!
No characters are left for digits !|generate -t numeric --exclude 0123456789
No characters are left for digits !|strength -t alphanumeric --no-look-alikes --exclude 2345678-9
No characters are left for letters !|generate --exclude abcdefghijklmnopqrstuvwxyz
No characters are left for special characters !|generate -t all --specials=
No characters are left for special characters !|generate -t alphaspecial --specials=#% --exclude #%
option '--words' needs words: add -w prefix or -w suffix, or use 'zorvane-cli passphrase'|generate -n 2 --words 4
option '--separator' needs words: add -w prefix or -w suffix, or use 'zorvane-cli passphrase'|generate --separator _
option '--dictionary' needs words: add -w prefix or -w suffix, or use 'zorvane-cli passphrase'|generate --dictionary /nonexistent
option '--capitalise' needs words: add -w prefix or -w suffix, or use 'zorvane-cli passphrase'|strength --capitalise
option '--digit' needs words: add -w prefix or -w suffix, or use 'zorvane-cli passphrase'|generate -l 5 --digit
a length of 0 makes empty passwords: give -l 1 or more, or words with -w|generate -l 0
a length of 0 makes empty passwords: give -l 1 or more, or words with -w|generate -n 3 --length=0 -t numeric
option '-l' does not apply to passphrase|passphrase -l 20
option '--type' does not apply to passphrase|passphrase --type all
option '-c' does not apply to passphrase|passphrase -c upper
option '-w' does not apply to passphrase|passphrase -w prefix
option '--specials' does not apply to passphrase|passphrase --specials #
--words takes a number from 1 to 10, not '11'|passphrase --words 11
No characters are left for digits !|passphrase --digit --exclude 0123456789
The length is too short to hold a character of each class !|generate --mixed -t all -l 2
The length is too short to hold a character of each class !|strength --mixed -t alphanumeric -l 1 -w prefix
a length of 0 makes empty passwords: give -l 1 or more, or words with -w|generate --mixed -l 0
TABLE
# Control characters and bytes that are not UTF-8 would break the lines of the output.
for value in $'-\n' $'\xff' $'\t'; do
    expect_error 2 "the value of --separator is not text: it holds a control character or bytes that are not UTF-8 $hint" -- \
        generate --separator "$value"
done
expect_error 2 "'é' is not allowed in --specials: printable ASCII characters other than letters, digits and blanks, each once $hint" -- \
    generate --specials '!é'


# ---- options: the class of every position, as the window makes them ----
while IFS='|' read -r regex args; do
    # shellcheck disable=SC2086
    run generate -n 40 $args
    expect_ok "generate -n 40 $args"
    [ "$(wc -l <"$work/out")" -eq 40 ] || fail "generate -n 40 $args: $(wc -l <"$work/out") lines"
    every_line_matches "$regex" "generate $args"
done <<'TABLE'
^[a-z][A-Z][a-z][A-Z][a-z][A-Z][a-z][A-Z][a-z][A-Z]$|
^[a-z][A-Z][a-z][A-Z][a-z][A-Z][a-z][A-Z][a-z][A-Z]$|-t alphabets -c random -l 10
^[A-Z]{16}$|--case=UPPER -l16
^[a-z]{3}$|-c Lower --length 3
^[0-9]{12}$|-t numeric -c upper -l 12
^[0-9][a-z][0-9][A-Z][0-9][a-z][0-9]$|-t alphanumeric -l 7
^[!@#$&*%]{9}$|--type=Special -l 9
^[!@#$&*%][a-z][!@#$&*%][A-Z][!@#$&*%][a-z][!@#$&*%]$|-t alphaspecial -l 7
^[0-9][!@#$&*%][a-z][0-9][!@#$&*%][A-Z][0-9]$|-t ALL -l 7
^[0-9][!@#$&*%]$|-t all -l 2
^([2-9][a-hjkmnp-z])*[2-9]?$|-t alphanumeric -c lower --no-look-alikes -l 9
^[A-HJKMNP-Z]{20}$|--no-look-alikes -c upper -l 20
^[02468]{12}$|-t numeric --exclude 13579 -l 12
^[a-z]{12}$|-c lower --exclude ABC -l 12
^[#%]{9}$|-t special --specials #% -l 9
^[0-9][?!][a-z]$|-t all --specials ?! -l 3
^[a-zA-Z0-9!@#$&*%]{16}$|--mixed -t all -l 16
^[A-Z0-9]{5}$|--mixed -t alphanumeric -c upper -l 5
^[a-z#]{3}$|--mixed -t alphaspecial -c lower --specials # -l 3
TABLE
# Mixed: every class in every password, at a length where missing one is common.
run generate -n 300 --mixed -t all --specials '~' -l 3
expect_ok "generate --mixed -l 3"
for class in '[a-zA-Z]' '[0-9]' '~'; do
    every_line_matches "$class" "--mixed: each password holds $class"
done
# Random case mixed: both cases come in one position over many passwords,
# and neighbours may share a case, which the pattern never gives.
run generate -n 300 --mixed -l 10
grep -qE '^[a-z]{2}' "$work/out" && grep -qE '^[A-Z]{2}' "$work/out" ||
    fail "--mixed -c random did not draw each letter's case on its own"
# Letters left out in both cases: no A or a ever.
run generate -n 200 -l 30 --exclude A
! grep -q '[aA]' "$work/out" || fail "--exclude A let an a through"

run generate -n 0
expect_ok "generate -n 0"
[ ! -s "$work/out" ] || fail "generate -n 0 printed something"
run generate
expect_ok "generate"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "generate without -n printed $(wc -l <"$work/out") lines"
# Options may come before the command, and -- ends them.
run -n 2 -- generate
expect_ok "-n 2 -- generate"
[ "$(wc -l <"$work/out")" -eq 2 ] || fail "-n 2 -- generate printed $(wc -l <"$work/out") lines"
# A value may look like an option.
run generate --dictionary --help -w prefix
[ "$status" -eq 1 ] && grep -q "no dictionary at \"--help\"" "$work/err" ||
    fail "--dictionary did not take '--help' as its value: $(cat "$work/err")"

# ---- dictionary words ----
printf 'Zebra\r\n' >"$work/one.dic"
printf 'Glück\nMaße\n' >"$work/two.dic"
while IFS='|' read -r regex args; do
    # shellcheck disable=SC2086
    run generate -n 30 --dictionary "$work/one.dic" $args
    expect_ok "generate $args"
    every_line_matches "$regex" "generate --dictionary one.dic $args"
done <<'TABLE'
^Zebra[a-z][A-Z][a-z]$|-w prefix -l 8
^[0-9][a-z][0-9]Zebra$|-w SUFFIX -l 8 -t alphanumeric -c random
^Zebra$|-w prefix -l 3
^Zebra[A-Z]{5}$|-w prefix -c upper
^Zebra-Zebra-Zebra[a-z][A-Z][a-z]$|-w prefix --words 3 -l 20
^[a-z]ZebraZebra$|-w suffix --words 2 --separator= -l 11
^Zebra\+Zebra$|-w prefix --words=2 --separator + -l 4
TABLE
run generate --dictionary "$work/one.dic" -w prefix --words 2 --separator ' ' -l 4
[ "$(cat "$work/out")" = "Zebra Zebra" ] || fail "a blank separator gave '$(cat "$work/out")'"
# A word counts in characters, not bytes, and keeps its own case.
run generate -n 30 --dictionary "$work/two.dic" -w suffix -l 6 -c upper
every_line_matches '^([A-Z]Glück|[A-Z]{2}Maße)$' "words of non-ASCII letters"
grep -q 'Glück' "$work/out" && grep -q 'Maße' "$work/out" || fail "only one of two words was ever drawn"
# Words whose characters do not all show (BEL, a right-to-left override) are never drawn.
printf 'bell\a\r\nZebra\r\nevil\342\200\256txt\r\n' >"$work/hidden.dic"
run generate -n 30 --dictionary "$work/hidden.dic" -w prefix -l 3
expect_ok "a dictionary with hidden characters"
every_line_matches '^Zebra$' "words with hidden characters"
# --dictionary - reads the words from standard input, as a file is read:
# CR LF and LF line ends, a line in Windows-1252.
run generate -n 30 -w prefix -l 4 --dictionary - < <(printf 'Apple\r\nGr\xfcn\n')
expect_ok "--dictionary - from a pipe"
every_line_matches '^(Apple|Grün)$' "--dictionary - from a pipe"
grep -q 'Apple' "$work/out" && grep -q 'Grün' "$work/out" || fail "--dictionary -: only one of two words was ever drawn"
run generate -n 5 -w suffix -l 1 --dictionary - -o - <"$work/one.dic"
expect_ok "--dictionary - with -o -"
every_line_matches '^Zebra$' "--dictionary - with -o -"
run strength -w prefix -l 1 --dictionary - < <(printf 'a\nb\n')
[ "$(cat "$work/out")" = "Strength: 1 bit (Poor)" ] || fail "strength --dictionary - said '$(cat "$work/out")'"
expect_error 1 "standard input holds no words" -- generate -w prefix --dictionary - </dev/null
expect_error 1 "every word on standard input holds characters that cannot be seen" -- \
    generate -w prefix --dictionary - < <(printf 'bell\a\r\n')
expect_error 1 "cannot read standard input: Is a directory" -- generate -w prefix --dictionary - <"$work"
expect_error 1 "cannot read standard input: Bad file descriptor" -- generate -w prefix --dictionary - <&-
expect_error 1 "standard input holds more than 128 MiB, the most a dictionary may hold" -- \
    generate -w prefix --dictionary - < <(head -c $((128 * 1024 * 1024 + 1)) /dev/zero)
# Blank lines, and lines of a no-break space or a variation selector alone, are no words to draw.
printf '\r\n   \r\nZebra\r\n\r\n\302\240\r\n\357\270\217\r\n' >"$work/blanks.dic"
run generate -n 30 --dictionary "$work/blanks.dic" -w prefix -l 3
expect_ok "a dictionary with blank lines"
every_line_matches '^Zebra$' "blank lines"
# Without --dictionary the window's dictionary is used: beside the program
# when one is there, else in the user's data folder.
mkdir -p "$XDG_DATA_HOME/zorvane"
printf 'Userword\r\n' >"$XDG_DATA_HOME/zorvane/zorvane.dic"
run generate -w prefix -l 8
expect_ok "the user's dictionary"
[ "$(cat "$work/out")" = "Userword" ] || fail "the user's dictionary was not used"
mkdir -p "$work/portable"
cp "$program" "$work/portable/zorvane-cli"
printf 'Besideword\r\n' >"$work/portable/zorvane.dic"
# Used only when no one else can change it, whatever the umask.
chmod 0755 "$work/portable"
chmod 0644 "$work/portable/zorvane.dic"
status=0
"$work/portable/zorvane-cli" generate -w prefix -l 3 >"$work/out" 2>"$work/err" || status=$?
expect_ok "the dictionary beside the program"
[ "$(cat "$work/out")" = "Besideword" ] || fail "the dictionary beside the program was not used"
rm -f "$XDG_DATA_HOME/zorvane/zorvane.dic"

# ---- formats: exact bytes ----
# One word longer than the length makes every password that word, so the
# bytes are known without the random source. (A tab would make it a word of
# hidden characters, never drawn.)
printf 'a"b,c\\d T\xc3\xa4\r\n' >"$work/odd.dic"
odd=$'a"b,c\\d T\xc3\xa4'
check_bytes() {
    local format=$1 expected=$2
    run generate -n 2 -l 1 -w prefix --dictionary "$work/odd.dic" -f "$format"
    expect_ok "format $format"
    cmp -s "$work/out" "$expected" || fail "format $format: bytes differ: $(od -c "$work/out" | head -n 8)"
}
printf '%s\n%s\n' "$odd" "$odd" >"$work/expected.plain"
check_bytes plain "$work/expected.plain"
printf '[\n  "a\\"b,c\\\\d T\xc3\xa4",\n  "a\\"b,c\\\\d T\xc3\xa4"\n]\n' >"$work/expected.json"
check_bytes json "$work/expected.json"
check_bytes JSON "$work/expected.json"
printf '%s\n%s\n' "$odd" "$odd" | "$reference" list "$work/expected.list"
check_bytes list "$work/expected.list"
printf '"Sr No","Password"\r\n1,"a""b,c\\d T\xc3\xa4"\r\n2,"a""b,c\\d T\xc3\xa4"\r\n' >"$work/expected.csv"
check_bytes csv "$work/expected.csv"
printf '%s\n%s\n' "$odd" "$odd" | "$reference" csv "$work/window.csv"
cmp -s "$work/window.csv" "$work/expected.csv" || fail "the window's CSV file is not the expected one"
run generate -n 0 -f json
[ "$(cat "$work/out")" = "[]" ] || fail "an empty JSON list is '$(cat "$work/out")'"
run generate -n 0 -f list
"$reference" list "$work/expected.empty" </dev/null
cmp -s "$work/out" "$work/expected.empty" || fail "an empty list file differs from the window's"

# With the same scripted randomness every format holds the same passwords,
# and the list is the window's file of them byte for byte.
run_seeded 7 generate -n 3000 -l 16 -t all
cp "$work/out" "$work/seeded.plain"
run_seeded 7 generate -n 3000 -l 16 -t all
cmp -s "$work/out" "$work/seeded.plain" || fail "the scripted source does not repeat: the tests below prove nothing"
run_seeded 8 generate -n 3000 -l 16 -t all
cmp -s "$work/out" "$work/seeded.plain" && fail "two seeds made the same passwords"
"$reference" list "$work/seeded.window" <"$work/seeded.plain"
run_seeded 7 generate -n 3000 -l 16 -t all -f list
expect_ok "seeded list"
cmp -s "$work/out" "$work/seeded.window" || fail "the list format differs from the window's saved file"
"$reference" csv "$work/seeded.window.csv" <"$work/seeded.plain"
run_seeded 7 generate -n 3000 -l 16 -t all -f csv
expect_ok "seeded csv"
cmp -s "$work/out" "$work/seeded.window.csv" || fail "the CSV format differs from the window's CSV file"
run_seeded 7 generate -n 3000 -l 16 -t all -f json
expect_ok "seeded json"
if command -v python3 >/dev/null 2>&1; then
    python3 -c 'import json,sys; print("\n".join(json.load(open(sys.argv[1]))))' "$work/out" >"$work/json.plain"
    cmp -s "$work/json.plain" "$work/seeded.plain" || fail "the JSON list does not parse to the same passwords"
fi

# ---- --output: the window's save ----
run_seeded 7 generate -n 3000 -l 16 -t all -f list -o "$work/saved.txt"
expect_ok "--output"
[ ! -s "$work/out" ] || fail "--output also printed to standard output"
cmp -s "$work/saved.txt" "$work/seeded.window" || fail "--output wrote other bytes than the window's file"
[ "$(stat -c %a "$work/saved.txt")" = 600 ] || fail "--output made a file of mode $(stat -c %a "$work/saved.txt")"
# Through a link the link's target is written and the link stays.
mkdir -p "$work/synced"
printf 'old list\n' >"$work/synced/list.txt"
chmod 644 "$work/synced/list.txt"
ln -s synced/list.txt "$work/link.txt"
run_seeded 7 generate -n 3000 -l 16 -t all -o "$work/link.txt"
expect_ok "--output through a link"
[ -L "$work/link.txt" ] || fail "--output replaced the link"
cmp -s "$work/synced/list.txt" "$work/seeded.plain" || fail "--output did not write the link's target"
[ "$(stat -c %a "$work/synced/list.txt")" = 600 ] || fail "the link's target is not owner-only"
# shared_folder MODE: a new folder of that mode that the user nobody can
# reach and write, on its path in $shared_folder. The test's own folder may lie
# under a private $TMPDIR, so the usual shared places are tried in turn.
shared_folder() {
    local place
    shared_folder=
    for place in "${TMPDIR:-/tmp}" /tmp /var/tmp /dev/shm; do
        shared_folder=$(mktemp -d -p "$place" 2>/dev/null) || continue
        chmod "$1" "$shared_folder"
        setpriv --reuid=nobody --regid=nogroup --clear-groups test -w "$shared_folder" && return 0
        rm -rf "$shared_folder"
        shared_folder=
    done
    return 1
}
# A link another user placed in a shared sticky folder is not followed.
if [ "$(id -u)" -eq 0 ] && ! shared_folder 1777; then
    echo "cli: no folder here is open to another user; links of other users are not checked" >&2
elif [ "$(id -u)" -eq 0 ]; then
    shared=$shared_folder
    setpriv --reuid=nobody --regid=nogroup --clear-groups ln -s "$work/victim" "$shared/list.txt"
    [ -L "$shared/list.txt" ] || fail "the other user could not place a link in $shared"
    expect_error 1 "Cannot create file \"$shared/list.txt\". Not following a link that belongs to the user $(id -un nobody): only links of your own or of root are followed for writing, so nothing was written" -- \
        generate -o "$shared/list.txt"
    [ ! -e "$work/victim" ] || fail "--output followed another user's link in a shared folder"
    rm -rf "$shared"
    # Another user keeps exchanging a folder of theirs with their link to the
    # user's private folder while --output saves into it: every list lands in
    # their folder or is refused, none in the user's, and no temporary file
    # is left anywhere.
    shared_folder 777 || fail "no folder for the other user's swapping"
    team=$shared_folder
    mkdir "$work/private"
    setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/python3 -c '
import ctypes, os, sys
team, private = sys.argv[1], sys.argv[2]
os.mkdir(team + "/theirs", 0o777)
os.symlink(private, team + "/swap")
renameat2 = ctypes.CDLL(None, use_errno=True).renameat2
theirs, swap = (team + "/theirs").encode(), (team + "/swap").encode()
while True:
    renameat2(-100, theirs, -100, swap, 2)  # AT_FDCWD, RENAME_EXCHANGE
' "$team" "$work/private" &
    swapper=$!
    # A loaded machine can take seconds to start Python. Once the link is
    # made, one of the two names is always the link, whichever way round the
    # last exchange left them.
    # The two looks are not one instant, so an exchange between them can
    # hide the link from both: the first look that sees it is the answer.
    swapping() { [ -L "$team/swap" ] || [ -L "$team/theirs" ]; }
    started=false
    for _ in $(seq 3000); do
        swapping && { started=true; break; }
        sleep 0.01
    done
    $started || fail "the other user's swapping did not start"
    for _ in $(seq 100); do
        run generate -n 5 -o "$team/theirs/list.txt"
    done
    kill "$swapper"
    wait "$swapper" 2>/dev/null
    [ -z "$(ls -A "$work/private")" ] || fail "--output landed in the user's folder: $(ls -A "$work/private")"
    [ -z "$(find "$team" "$work/private" -name '.zorvane-*')" ] || fail "--output left a temporary file"
    rm -rf "$team"
fi
# A failed save keeps the previous file and leaves nothing beside it.
expect_error 1 "Cannot create file \"$work/missing/list.txt\". No such file or directory" -- \
    generate -o "$work/missing/list.txt"
mkdir "$work/folder.txt"
expect_error 1 "Cannot create file \"$work/folder.txt\". Is a directory" -- generate -o "$work/folder.txt"
ls -A "$work/synced" | grep -v '^list.txt$' && fail "a save left a file beside the list"

# ---- streams: standard output, named pipes and devices are written in place ----
# seeded SEED ARGS...: the program with the scripted source, its output
# redirected by the caller.
seeded() {
    LD_PRELOAD=$scripted ZORVANE_TEST_RANDOM_SEED=$1 "$program" "${@:2}"
}
run_seeded 8 generate -n 3000 -l 16 -t all
cp "$work/out" "$work/seeded8.plain"
cat "$work/seeded.plain" "$work/seeded8.plain" >"$work/seeded78.plain"
# The names of standard output write to the descriptor the program was
# given: an append redirect appends, a pipe takes the list.
for name in - /dev/stdout /dev/fd/1 /proc/self/fd/1; do
    run_seeded 7 generate -n 3000 -l 16 -t all -o "$name"
    expect_ok "-o $name"
    cmp -s "$work/out" "$work/seeded.plain" || fail "-o $name differs from the plain output"
    printf 'kept\n' >"$work/log"
    before=$(stat -c %i.%a "$work/log")
    status=0
    seeded 7 generate -n 3000 -l 16 -t all -o "$name" >>"$work/log" 2>"$work/err" || status=$?
    seeded 8 generate -n 3000 -l 16 -t all -o "$name" >>"$work/log" 2>>"$work/err" || status=$?
    expect_ok "-o $name >>log"
    cat <(echo kept) "$work/seeded78.plain" | cmp -s - "$work/log" || fail "-o $name >>log did not append both lists"
    [ "$(stat -c %i.%a "$work/log")" = "$before" ] || fail "-o $name replaced the log"
    seeded 7 generate -n 3000 -l 16 -t all -o "$name" 2>"$work/err" | cat >"$work/out"
    status=${PIPESTATUS[0]}
    expect_ok "-o $name | cat"
    cmp -s "$work/out" "$work/seeded.plain" || fail "-o $name | cat differs from the plain output"
done
for name in /dev/stderr /dev/fd/2; do
    printf 'kept\n' >"$work/log"
    status=0
    seeded 7 generate -n 3000 -l 16 -t all -o "$name" 2>>"$work/log" >"$work/out" || status=$?
    [ "$status" -eq 0 ] && [ ! -s "$work/out" ] || fail "-o $name: status $status or output on standard output"
    cat <(echo kept) "$work/seeded.plain" | cmp -s - "$work/log" || fail "-o $name 2>>log did not append the list"
done
status=0
"$program" generate -o /dev/stdout >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "zorvane-cli: cannot write to standard output: No space left on device" ] ||
    fail "-o /dev/stdout >/dev/full: status $status, said '$(cat "$work/err")'"
"$program" generate -n 100000000 -o - 2>"$work/err" | head -n 3 >"$work/out"
pipe_status=${PIPESTATUS[0]}
[ "$pipe_status" -eq 0 ] && [ ! -s "$work/err" ] || fail "-o - | head: status $pipe_status, said '$(cat "$work/err")'"

# A named pipe waits for its reader, as a shell redirect does, and stays a pipe.
mkfifo "$work/list.fifo"
ln -s list.fifo "$work/link.fifo"
for name in list.fifo link.fifo; do
    seeded 7 generate -n 3000 -l 16 -t all -o "$work/$name" 2>"$work/err" &
    background_pid=$!
    sleep 0.3
    kill -0 "$background_pid" 2>/dev/null || fail "-o $name did not wait for a reader"
    timeout 10 cat "$work/list.fifo" >"$work/out"
    status=0
    wait "$background_pid" || status=$?
    background_pid=
    expect_ok "-o $name"
    cmp -s "$work/out" "$work/seeded.plain" || fail "-o $name: the reader got other bytes than the plain output"
done
[ -p "$work/list.fifo" ] && [ -L "$work/link.fifo" ] || fail "-o replaced the named pipe or its link"
# A reader that stops early ends the run quietly, as a closed pipe does.
"$program" generate -n 100000000 -o "$work/list.fifo" 2>"$work/err" &
background_pid=$!
timeout 10 head -n 3 "$work/list.fifo" >"$work/out"
status=0
wait "$background_pid" || status=$?
background_pid=
expect_ok "-o fifo | head"
[ "$(wc -l <"$work/out")" -eq 3 ] || fail "-o fifo | head: $(wc -l <"$work/out") lines"

# Devices are written, never replaced. Root could replace the system's own
# nodes if this went wrong, so it writes private nodes of the same devices.
# A file system mounted nodev holds nodes that cannot be opened, so a
# private folder under /dev is the second place tried.
# device_nodes FOLDER: null and full made there; true when they can be opened.
device_nodes() {
    mknod "$1/null" c 1 3 2>/dev/null && mknod "$1/full" c 1 7 2>/dev/null &&
        { : >"$1/null"; } 2>/dev/null
}
null=/dev/null full=/dev/full devices_folder=
cleanup_more() { [ -z "$devices_folder" ] || rm -rf "$devices_folder"; }
if [ "$(id -u)" -eq 0 ]; then
    nodes=
    if device_nodes "$work"; then
        nodes=$work
    elif devices_folder=$(mktemp -d -p /dev 2>/dev/null) && device_nodes "$devices_folder"; then
        nodes=$devices_folder
    fi
    null=${nodes:+$nodes/null} full=${nodes:+$nodes/full}
fi
if [ -n "$null" ]; then
    run generate -n 1000 -o "$null"
    expect_ok "-o null device"
    [ -c "$null" ] || fail "-o $null replaced the device"
    expect_error 1 "cannot write to \"$full\": No space left on device" -- generate -n 1000 -o "$full"
    [ -c "$full" ] || fail "-o $full replaced the device"
else
    echo "cli: no device nodes could be made here; writing to devices is not checked" >&2
fi
cleanup_more
devices_folder=

# A name that ends in a slash is a folder: refused before anything is made.
for name in "$work/made/" "$work/made.txt/" "$work/folder.txt/"; do
    expect_error 2 "the output file '$name' ends in a slash: name a file, not a folder $hint" -- \
        generate -w prefix -o "$name"
done
[ ! -e "$work/made" ] && [ ! -e "$work/made.txt" ] || fail "a name ending in a slash was created"

# ---- passphrases: the built-in list's words alone ----
while IFS='|' read -r regex args; do
    # shellcheck disable=SC2086
    args=${args//ONE/$work/one.dic}
    run passphrase -n 40 $args
    expect_ok "passphrase -n 40 $args"
    [ "$(wc -l <"$work/out")" -eq 40 ] || fail "passphrase -n 40 $args: $(wc -l <"$work/out") lines"
    every_line_matches "$regex" "passphrase $args"
done <<'TABLE'
^[a-z]{3,9}(-[a-z]{3,9}){5}$|
^[a-z]{3,9}(_[a-z]{3,9}){3}$|--words 4 --separator=_
^[A-Z][a-z]{2,8}(\.[A-Z][a-z]{2,8}){2}$|--words=3 --separator . --capitalise
^[a-z]{3,9}$|--words 1
^([a-z]{3,9}-)*[a-z]{3,9}[0-9](-[a-z]{3,9})*$|--digit
^([a-z]{3,9}-)*[a-z]{3,9}[2-9](-[a-z]{3,9})*$|--digit --no-look-alikes
^(Zebra[0-9]?-){5}Zebra[0-9]?$|--dictionary ONE --digit
TABLE
# The digit stands after each of the words in some rows, and the words vary.
run passphrase -n 400 --words 3 --digit
for place in '^[a-z]+[0-9]-[a-z]+-[a-z]+$' '^[a-z]+-[a-z]+[0-9]-[a-z]+$' '^[a-z]+-[a-z]+-[a-z]+[0-9]$'; do
    grep -qE "$place" "$work/out" || fail "passphrase --digit never matched $place"
done
[ "$(grep -oE '[a-z]+' "$work/out" | sort -u | wc -l)" -gt 1000 ] ||
    fail "400 passphrases of 3 words drew too few different words"
# A passphrase is a generate run: the same formats, the same draws in each.
run_seeded 7 passphrase -n 50
cp "$work/out" "$work/phrases.plain"
run_seeded 7 passphrase -n 50 -f json
expect_ok "passphrase -f json"
python3 -c 'import json,sys; print("\n".join(json.load(open(sys.argv[1]))))' "$work/out" |
    cmp -s - "$work/phrases.plain" || fail "passphrase -f json holds other passphrases"
run passphrase -n 2 --strength
[ "$status" -eq 0 ] && [ "$(cat "$work/err")" = "Strength: 78 bits (Good)" ] ||
    fail "passphrase --strength wrote '$(cat "$work/err")'"
run passphrase -n 3 -o "$work/phrases.txt" -f csv
expect_ok "passphrase -o"
[ "$(wc -l <"$work/phrases.txt")" -eq 4 ] || fail "passphrase -o wrote $(wc -l <"$work/phrases.txt") lines"
# The -w options take the passphrase's choices too.
printf 'zebra\n' >"$work/lower.dic"
run generate -n 30 -w prefix --dictionary "$work/lower.dic" --words 2 --capitalise --digit -l 30 -t numeric
every_line_matches '^Zebra[0-9]?-Zebra[0-9]{18,19}$' "generate -w with --capitalise --digit"
grep -q '^Zebra[0-9]-' "$work/out" && grep -q '^Zebra-' "$work/out" || fail "the digit never moved"

# ---- strength ----
while IFS='|' read -r line args; do
    args=${args//TWO/$work/two.dic}
    # shellcheck disable=SC2086
    run strength $args
    expect_ok "strength $args"
    [ "$(cat "$work/out")" = "$line" ] || fail "strength $args said '$(cat "$work/out")', expected '$line'"
done <<'TABLE'
Strength: 47 bits (Weak)|
Strength: 3 bits (Poor)|-t numeric -l 1
Strength: 1 bit (Poor)|-w prefix -l 1 --dictionary TWO
Strength: 108 bits (Excellent)|-t all -l 30
Strength: 97 bits (Good)|--mixed -t all -l 16
Strength: 57 bits (Weak)|--mixed -l 10
TABLE
run generate -n 3 --strength -t numeric -l 1
[ "$status" -eq 0 ] && [ "$(cat "$work/err")" = "Strength: 3 bits (Poor)" ] ||
    fail "--strength wrote '$(cat "$work/err")' to standard error"
[ "$(wc -l <"$work/out")" -eq 3 ] || fail "--strength changed the output"

# ---- failures: status 1 ----
expect_error 1 "there is no dictionary at \"$XDG_DATA_HOME/zorvane/zorvane.dic\"" -- generate -w prefix
: >"$work/empty.dic"
expect_error 1 "the dictionary \"$work/empty.dic\" holds no words" -- generate -w suffix --dictionary "$work/empty.dic"
expect_error 1 "the dictionary \"$work/empty.dic\" holds no words" -- strength -w suffix --dictionary "$work/empty.dic"
printf '\r\n  \r\n\r\n' >"$work/only-blanks.dic"
expect_error 1 "the dictionary \"$work/only-blanks.dic\" holds no words" -- generate -w suffix --dictionary "$work/only-blanks.dic"
printf 'bell\a\r\n\r\n' >"$work/only-hidden.dic"
expect_error 1 "every word of the dictionary \"$work/only-hidden.dic\" holds characters that cannot be seen" -- \
    generate -w prefix --dictionary "$work/only-hidden.dic"
mkfifo "$work/fifo.dic"
expect_error 1 "Cannot open file \"$work/fifo.dic\". Is a named pipe, not a regular file" -- \
    generate -w prefix --dictionary "$work/fifo.dic"
ln -s fifo.dic "$work/link-to-fifo.dic"
expect_error 1 "Cannot open file \"$work/link-to-fifo.dic\". Is a named pipe, not a regular file" -- \
    generate -w prefix --dictionary "$work/link-to-fifo.dic"
ln -s /dev/zero "$work/device.dic"
expect_error 1 "Cannot open file \"$work/device.dic\". Is a device, not a regular file" -- \
    generate -w prefix --dictionary "$work/device.dic"
truncate -s 129M "$work/huge.dic"
expect_error 1 "Cannot open file \"$work/huge.dic\". File too large (the limit is 128 MiB)" -- \
    generate -w prefix --dictionary "$work/huge.dic"
expect_error 1 "Cannot open file \"$work\". Is a directory" -- generate -w prefix --dictionary "$work"
# Nothing of a dictionary is ever written.
for dic in one empty huge; do
    [ "$(stat -c %a "$work/$dic.dic")" = 644 ] || fail "$dic.dic was written"
done
expect_error 1 "a password this long would take more than 1 GB of memory" -- generate -l 2147483647
status=0
"$program" generate -n 100000 >/dev/full 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "generate >/dev/full: exit status $status, expected 1"
[ "$(cat "$work/err")" = "zorvane-cli: cannot write to standard output: No space left on device" ] ||
    fail "generate >/dev/full said '$(cat "$work/err")'"

# ---- a closed pipe ends the program quietly ----
"$program" generate -n 100000000 2>"$work/err" | head -n 3 >"$work/out"
pipe_status=${PIPESTATUS[0]}
[ "$pipe_status" -eq 0 ] || fail "generate | head: exit status $pipe_status, expected 0"
[ ! -s "$work/err" ] || fail "generate | head: said '$(cat "$work/err")'"
[ "$(wc -l <"$work/out")" -eq 3 ] || fail "generate | head: $(wc -l <"$work/out") lines"

# ---- languages: the messages follow the locale, the output never does ----
while IFS='|' read -r environment message; do
    # shellcheck disable=SC2086
    said=$(env $environment "$program" generate -t hex 2>&1 >/dev/null)
    [ "$said" = "zorvane-cli: $message" ] || fail "with $environment: said '$said'"
done <<'TABLE'
LANG=de_DE.UTF-8|unbekannter Wert „hex“ für -t; möglich sind: alphabets, numeric, alphanumeric, special, alphaspecial, all (siehe „zorvane-cli --help“)
LANG=fr_FR.UTF-8|valeur inconnue « hex » pour -t ; valeurs possibles : alphabets, numeric, alphanumeric, special, alphaspecial, all (voir « zorvane-cli --help »)
LANG=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8|valeur inconnue « hex » pour -t ; valeurs possibles : alphabets, numeric, alphanumeric, special, alphaspecial, all (voir « zorvane-cli --help »)
LC_ALL=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8|unbekannter Wert „hex“ für -t; möglich sind: alphabets, numeric, alphanumeric, special, alphaspecial, all (siehe „zorvane-cli --help“)
LANGUAGE=pt:fr:de LANG=de_DE.UTF-8|valeur inconnue « hex » pour -t ; valeurs possibles : alphabets, numeric, alphanumeric, special, alphaspecial, all (voir « zorvane-cli --help »)
LANGUAGE=en:de LANG=de_DE.UTF-8|unknown value 'hex' for -t; choose one of: alphabets, numeric, alphanumeric, special, alphaspecial, all (try 'zorvane-cli --help')
LANGUAGE=de LC_ALL=C|unbekannter Wert „hex“ für -t; möglich sind: alphabets, numeric, alphanumeric, special, alphaspecial, all (siehe „zorvane-cli --help“)
LANG=pt_BR.UTF-8|unknown value 'hex' for -t; choose one of: alphabets, numeric, alphanumeric, special, alphaspecial, all (try 'zorvane-cli --help')
TABLE
said=$(env LANG=de_DE.UTF-8 "$program" strength -t all -l 30)
[ "$said" = "Stärke: 108 Bit (Ausgezeichnet)" ] || fail "the German strength line is '$said'"
said=$(env LANGUAGE=fr "$program" strength -t numeric -l 1)
# The window's French, no-break space and all.
[ "$said" = "Robustesse"$'\xc2\xa0'": 3 bits (Très faible)" ] || fail "the French strength line is '$said'"
# The program's own reasons for refusing a file come in the user's language too,
# with no English left; the system's texts (strerror) stay as the system has them.
for case in "de|Ist eine benannte Pipe, keine reguläre Datei|fifo.dic" \
    "fr|Est un tube nommé, pas un fichier ordinaire|fifo.dic" \
    "de|Ist ein Gerät, keine reguläre Datei|device.dic" \
    "fr|Fichier trop volumineux (la limite est de 128 Mio)|huge.dic" \
    "de|Datei zu groß (die Grenze liegt bei 128 MiB)|huge.dic"; do
    IFS='|' read -r language reason file <<<"$case"
    said=$(env LANGUAGE="$language" "$program" generate -w prefix --dictionary "$work/$file" 2>&1) && fail "$file was read"
    case "$said" in
    *"$reason") ;;
    *) fail "LANGUAGE=$language: $file said '$said', expected it to end in '$reason'" ;;
    esac
done
for format in plain list csv json; do
    for environment in LANG=de_DE.UTF-8 LANGUAGE=fr LC_ALL=fr_FR.UTF-8; do
        # shellcheck disable=SC2086
        env $environment LD_PRELOAD="$scripted" ZORVANE_TEST_RANDOM_SEED=7 \
            "$program" generate -n 200 -l 16 -t all -f $format >"$work/localised" 2>&1
        LD_PRELOAD=$scripted ZORVANE_TEST_RANDOM_SEED=7 \
            "$program" generate -n 200 -l 16 -t all -f $format >"$work/english" 2>&1
        cmp -s "$work/localised" "$work/english" || fail "$environment changed the $format output"
    done
done

# ---- the process cannot be dumped or traced ----
# Blocked on a pipe nobody reads, the program is looked at from outside.
mkfifo "$work/stalled"
exec 3<>"$work/stalled"
as_other=()
if [ "$(id -u)" -eq 0 ]; then
    # Ownership of /proc/PID tells only for a program not run as root.
    as_other=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_other[@]}" "$program" generate -n 100000000 >"$work/stalled" 2>/dev/null &
background_pid=$!
# setpriv itself is briefly not dumpable after it changes user, so the owner
# counts only once the program is running; the program then takes a moment
# to protect itself.
owner= core_limit=
real_program=$(readlink -f "$program")
for _ in $(seq 1 100); do
    if [ "$(readlink "/proc/$background_pid/exe" 2>/dev/null)" = "$real_program" ]; then
        owner=$(stat -c %u "/proc/$background_pid/status" 2>/dev/null)
        core_limit=$(grep 'Max core file size' "/proc/$background_pid/limits" 2>/dev/null)
        [ "$owner" = 0 ] && grep -Eq 'Max core file size +0 +0' <<<"$core_limit" && break
    fi
    sleep 0.05
done
kill "$background_pid" 2>/dev/null
wait "$background_pid" 2>/dev/null
background_pid=
exec 3<&-
[ "$owner" = 0 ] || fail "the running program is dumpable (its /proc entry belongs to '$owner')"
grep -Eq 'Max core file size +0 +0' <<<"$core_limit" || fail "core files allowed: $core_limit"

finish
