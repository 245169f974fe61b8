#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz, replays every kept crash input,
# then fuzzes each target for a bounded time.
#   ZORVANE_FUZZ_SECONDS  seconds per target (default 60)
# New inputs found go to build/fuzz/corpus, never into the repository's seeds.
# A crash stops the script and leaves its input in build/fuzz/crashes/<target>/:
# once the fault is fixed, keep that input in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${ZORVANE_FUZZ_SECONDS:-60}"
build=build/fuzz
targets=(fuzz_dictionary_reader fuzz_file_reader fuzz_generate_export fuzz_str_to_int fuzz_word_list)

# Input sizes per target: the reader gets lines of up to 256 KiB from the
# start, instead of libFuzzer's slowly growing limit.
size_options() {
  case "$1" in
    fuzz_dictionary_reader | fuzz_file_reader) echo "-max_len=262144 -len_control=0" ;;
    *) echo "-max_len=4096" ;;
  esac
}

CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$build" -j 2

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for target in "${targets[@]}"; do
  binary="$build/$target"
  regressions="fuzz/regressions/$target"
  if compgen -G "$regressions/*" >/dev/null; then
    "$binary" "$regressions"/* >"$build/$target.regressions.log" 2>&1 || {
      tail -n 40 "$build/$target.regressions.log" >&2
      echo "fuzz: $target fails on a kept regression input" >&2
      exit 1
    }
  fi

  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  log="$build/$target.log"
  if ! "$binary" "$corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" $(size_options "$target") -timeout=10 \
      -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target failed; its input is in $crashes/" >&2
    exit 1
  fi
  # libFuzzer's last line: "#<runs> DONE cov: <edges> ft: <features> corp: <inputs>/<size> ..."
  summary=$(grep -m1 -E '^#[0-9]+[[:space:]]+DONE' "$log" | sed -E 's/^#([0-9]+)[[:space:]]+DONE[[:space:]]+cov: ([0-9]+).* corp: ([0-9]+\/[0-9]+[a-zA-Z]*).*/\1 runs, \2 edges covered, corpus \3/')
  echo "fuzz: $target: $summary in $seconds s"
done
echo "fuzz: all targets passed"
