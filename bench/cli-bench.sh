#!/usr/bin/env bash
# zorvane-cli side by side with its peers and with the core it runs on, in
# one run, and its memory and start-up:
#   bench/cli-bench.sh [BUILD_DIR]        (default build/default)
# - a million 16-character passwords of every class against pwgen in secure
#   mode with symbols (pwgen -s -y -1 16 1000000), and apg on 10 000 for the
#   record;
# - the same million through the core in-process (zorvane_core_bench);
# - peak memory for 10 000 000 passwords in every format;
# - start-up to the first password.
# Times are the best of a few runs; CPU time (user + system) is shown beside
# the wall clock because on a shared machine it is the steadier figure, and
# the ratios are taken from it.
set -euo pipefail

build=${1:-build/default}
cli=$build/app/zorvane-cli
core_bench=$build/bench/zorvane_core_bench
for tool in "$cli" "$core_bench"; do
    [ -x "$tool" ] || { echo "cli-bench: $tool is missing; build first" >&2; exit 1; }
done
for tool in pwgen apg /usr/bin/time python3; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "cli-bench: $tool is not installed (bash scripts/setup.sh --test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure RUNS COMMAND...: prints "wall cpu peak_kb", the best of RUNS runs.
measure() {
    local runs=$1
    shift
    local best=
    for _ in $(seq 1 "$runs"); do
        /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >/dev/null
        local line
        line=$(awk '{ printf "%.3f %.3f %d\n", $1, $2 + $3, $4 }' "$work/time")
        if [ -z "$best" ] || awk -v a="$line" -v b="$best" 'BEGIN { split(a, x); split(b, y); exit !(x[2] < y[2]) }'; then
            best=$line
        fi
    done
    echo "$best"
}

field() { cut -d' ' -f"$1" <<<"$2"; }

echo "zorvane-cli against its peers ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
echo
zorvane=$(measure 5 "$cli" generate -n 1000000 -l 16 -t all)
pwgen_run=$(measure 1 pwgen -s -y -1 16 1000000)
apg_run=$(measure 1 apg -a 1 -m 16 -x 16 -M SNCL -n 10000)
zorvane_10k=$(measure 5 "$cli" generate -n 10000 -l 16 -t all)
printf '%-52s %9s %9s\n' "" "wall s" "CPU s"
printf '%-52s %9s %9s\n' "zorvane-cli generate -n 1000000 -l 16 -t all" "$(field 1 "$zorvane")" "$(field 2 "$zorvane")"
printf '%-52s %9s %9s\n' "pwgen -s -y -1 16 1000000" "$(field 1 "$pwgen_run")" "$(field 2 "$pwgen_run")"
printf '%-52s %9s %9s\n' "zorvane-cli generate -n 10000 -l 16 -t all" "$(field 1 "$zorvane_10k")" "$(field 2 "$zorvane_10k")"
printf '%-52s %9s %9s\n' "apg -a 1 -m 16 -x 16 -M SNCL -n 10000" "$(field 1 "$apg_run")" "$(field 2 "$apg_run")"

# The core's own generation of the same million, in-process, best of five.
"$core_bench" --benchmark_filter='^BM_Generate_1000000x16_All_Streamed$' \
    --benchmark_repetitions=5 --benchmark_format=json >"$work/core.json" 2>/dev/null
core=$(python3 - "$work/core.json" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
print("%.3f %.3f" % (min(b["real_time"] for b in runs) / 1000, min(b["cpu_time"] for b in runs) / 1000))
PY
)
printf '%-52s %9s %9s\n' "the core in-process, same million" "$(field 1 "$core")" "$(field 2 "$core")"
echo

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }'; }
against_pwgen=$(ratio "$(field 2 "$pwgen_run")" "$(field 2 "$zorvane")")
against_apg=$(awk -v a="$(field 2 "$apg_run")" -v b="$(field 2 "$zorvane_10k")" 'BEGIN { printf "%.0f", (b > 0 ? a / b : 0) }')
against_core=$(awk -v a="$(field 2 "$zorvane")" -v b="$(field 2 "$core")" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
echo "pwgen takes $against_pwgen times the CPU time of zorvane-cli (the aim: at least 50)"
echo "apg takes $against_apg times the CPU time of zorvane-cli on 10 000 (for the record)"
echo "the whole command takes $against_core times the core's in-process generation (the aim: at most 1.3)"
echo

echo "peak memory for 10 000 000 passwords of 16 characters (the aim: under 10 MB):"
for format in plain list csv json; do
    run=$(measure 1 "$cli" generate -n 10000000 -l 16 -t all -f "$format")
    printf '  %-6s %6d KB  (%s s)\n' "$format" "$(field 3 "$run")" "$(field 1 "$run")"
done
echo

# Start-up to the first password: a whole process that prints one password,
# 200 times in a row.
runs=200
start=$(date +%s%N)
for _ in $(seq 1 "$runs"); do
    "$cli" generate -n 1 >/dev/null
done
end=$(date +%s%N)
awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "start-up to the first password: %.2f ms a run over %d runs (the aim: under 5 ms)\n", ns / n / 1e6, n }'
