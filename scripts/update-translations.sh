#!/usr/bin/env bash
# Brings the translation sources (translations/*.ts) up to date with the texts
# in the code and the window layouts. A new or changed text arrives as an
# unfinished entry for a translator to fill in; on an unchanged checkout
# nothing changes, as the files are kept in lupdate's own form.
#
#   scripts/update-translations.sh
#   scripts/update-translations.sh --check     # changes nothing
#
# --check runs the same update on copies and fails, listing them, when any
# text the user can see has no finished German or French translation, or a
# text with a count has no finished English plural forms.
#
# zorvane_en.ts holds only the texts with a count (%n): their English plural
# forms. Every other English text is the code's own.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
languages=(en de fr)

check=0
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
  esac
  shift
done

# core/ and cli/ hold texts marked with QT_TRANSLATE_NOOP (core/Translatable.h)
# that the window and zorvane-cli both translate: the core's refusals, the
# tool's own messages.
# -I: the code includes its headers by their path from the repository root;
# without it lupdate cannot see the classes and files texts under the wrong
# context, where the program would never find them.
# English's file keeps only the texts with a count: -pluralonly leaves out,
# and drops, every other message.
update() { # language ts-file
  local only=()
  if [ "$1" = en ]; then
    only=(-pluralonly)
  fi
  (cd "$root" && "$lupdate" -silent -no-obsolete -locations none -I "$root" "${only[@]}" \
    -extensions cpp,h,ui -target-language "$1" core cli ui app res -ts "$2")
}

if [ "$check" -eq 1 ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  copies=()
  for language in "${languages[@]}"; do
    cp "$root/translations/zorvane_$language.ts" "$work/"
    copies+=("$work/zorvane_$language.ts")
    update "$language" "$work/zorvane_$language.ts"
  done
  status=0
  for copy in "${copies[@]}"; do
    # Every message of the code must be there and finished; a new text
    # arrives as "unfinished", a changed one too.
    if ! python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
path = sys.argv[1]
missing = []
for context in ET.parse(path).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            continue
        if kind == "unfinished" or not (translation.text or message.find("translation/numerusform") is not None):
            missing.append(f"{name}: {message.findtext('source')!r}")
for line in missing:
    print(f"{path.rsplit('/', 1)[-1]}: not translated: {line}", file=sys.stderr)
sys.exit(1 if missing else 0)
PY
    then
      status=1
    fi
  done
  exit "$status"
fi

for language in "${languages[@]}"; do
  ts="$root/translations/zorvane_$language.ts"
  update "$language" "$ts"
done
