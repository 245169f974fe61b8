#!/usr/bin/env bash
# Checks that the C++ sources are formatted with the repository's
# .clang-format, changing nothing; lists every file that differs and fails.
#
#   scripts/check-format.sh            # every top-level folder with C++ files
#   scripts/check-format.sh PATH...    # these files or folders
#
# Other clang-format versions format some constructs differently, so only
# version 14 is used; without it the check exits 77 (skipped) and says why.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

formatter=""
for candidate in "${CLANG_FORMAT:-}" clang-format-14 clang-format; do
  [ -n "$candidate" ] || continue
  path="$(command -v "$candidate" || true)"
  if [ -n "$path" ] && "$path" --version | grep -q 'version 14\.'; then
    formatter="$path"
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "check-format: skipped, clang-format 14 is not installed (scripts/setup.sh --test brings it)"
  exit 77
fi

# Without arguments, every top-level folder that holds C++ files, so a new
# folder is checked from its first file; build trees and hidden folders
# (.git) are not sources.
if [ $# -eq 0 ]; then
  mapfile -t folders < <(find "$root" -mindepth 1 -maxdepth 1 -type d \
    ! -name '.*' ! -name build ! -name 'build-*' -print | sort)
  set --
  for folder in "${folders[@]}"; do
    if [ -n "$(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
      set -- "$@" "$folder"
    fi
  done
fi

# Configured templates (*.h.in) hold @NAME@ markers that are not C++ yet.
mapfile -d '' files < <(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${#files[@]}" -eq 0 ]; then
  echo "check-format: no C++ files under $*" >&2
  exit 1
fi

# One run over every file: a file that differs is named in a
# "code should be clang-formatted" warning for each place.
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if ! "$formatter" --style="file:$root/.clang-format" --dry-run "${files[@]}" 2>"$report"; then
  cat "$report" >&2
  echo "check-format: clang-format failed" >&2
  exit 1
fi
differing=()
while IFS= read -r file; do
  differing+=("${file#"$root"/}")
done < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' "$report" | sort -u)

if [ "${#differing[@]}" -gt 0 ]; then
  echo "check-format: not formatted as .clang-format says (fix with clang-format-14 -i FILE):" >&2
  printf '  %s\n' "${differing[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
