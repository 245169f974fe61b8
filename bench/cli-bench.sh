#!/usr/bin/env bash
# zorvane-cli side by side with its peers and with the core it runs on, in
# one run, and its memory and start-up:
#   bench/cli-bench.sh [BUILD_DIR]        (default build/default)
# - a million 16-character passwords of every class, in the fixed pattern
#   and mixed (--mixed, whose redraws cost about a third more draws), against
#   pwgen in secure mode with symbols (pwgen -s -y -1 16 1000000), and apg on
#   10 000 for the record;
# - the same million through the core in-process (zorvane_core_bench);
# - peak memory for 10 000 000 passwords in every format;
# - start-up to the first password.
# Times are the best of a few runs; CPU time (user + system) is shown beside
# the wall clock because on a shared machine it is the steadier figure, and
# the ratios are taken from it. Needs pwgen, apg, python3 and GNU time.
set -euo pipefail

build=${1:-build/default}
cli=$build/app/zorvane-cli
core_bench=$build/bench/zorvane_core_bench
for tool in "$cli" "$core_bench"; do
    [ -x "$tool" ] || { echo "cli-bench: $tool is missing; build first" >&2; exit 1; }
done
for tool in pwgen apg python3 /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "cli-bench: $tool is not installed (bash scripts/setup.sh --test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure RUNS COMMAND...: prints "wall cpu" of the run with the least
# CPU time among RUNS runs, its standard output thrown away. The kernel's
# accounting of the child (wait4) gives the CPU time to the microsecond.
measure() {
    python3 - "$@" <<'PY'
import os, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
best = None
for _ in range(runs):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(command, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit("cli-bench: %s failed" % " ".join(command))
    run = (wall, usage.ru_utime + usage.ru_stime)
    if best is None or run[1] < best[1]:
        best = run
print("%.4f %.4f" % best)
PY
}

field() { cut -d' ' -f"$1" <<<"$2"; }

echo "zorvane-cli against its peers ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
echo
zorvane=$(measure 5 "$cli" generate -n 1000000 -l 16 -t all)
zorvane_mixed=$(measure 5 "$cli" generate -n 1000000 -l 16 -t all --mixed)
pwgen_run=$(measure 1 pwgen -s -y -1 16 1000000)
apg_run=$(measure 1 apg -a 1 -m 16 -x 16 -M SNCL -n 10000)
zorvane_10k=$(measure 5 "$cli" generate -n 10000 -l 16 -t all)
printf '%-52s %9s %9s\n' "" "wall s" "CPU s"
printf '%-52s %9s %9s\n' "zorvane-cli generate -n 1000000 -l 16 -t all" "$(field 1 "$zorvane")" "$(field 2 "$zorvane")"
printf '%-52s %9s %9s\n' "zorvane-cli generate ... -t all --mixed" "$(field 1 "$zorvane_mixed")" "$(field 2 "$zorvane_mixed")"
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
against_pwgen_mixed=$(ratio "$(field 2 "$pwgen_run")" "$(field 2 "$zorvane_mixed")")
echo "pwgen takes $against_pwgen times the CPU time of zorvane-cli (the aim: at least 50)"
echo "pwgen takes $against_pwgen_mixed times the CPU time of zorvane-cli --mixed (the aim: at least 50)"
echo "apg takes $against_apg times the CPU time of zorvane-cli on 10 000 (for the record)"
echo "the whole command takes $against_core times the core's in-process generation (the aim: at most 1.3)"
echo

echo "peak memory for 10 000 000 passwords of 16 characters (the aim: under 10 MB):"
# GNU time starts the program from a process of its own few pages: a child
# of python would count python's pages, which it holds until its exec.
for format in plain list csv json; do
    /usr/bin/time -f '%M %e' -o "$work/time" "$cli" generate -n 10000000 -l 16 -t all -f "$format" >/dev/null
    printf '  %-6s %6d KB  (%s s)\n' "$format" "$(cut -d' ' -f1 "$work/time")" "$(cut -d' ' -f2 "$work/time")"
done
echo

# Start-up to the first password: a whole process that prints one password,
# beside /bin/true, the least any process costs here. The median wall time of
# many runs, and the CPU time of the process itself, which a loaded machine
# stretches less.
startup() {
    python3 - "$@" <<'PY'
import os, statistics, subprocess, sys, time
walls, cpus = [], []
for _ in range(300):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(sys.argv[1:], stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
    walls.append(time.perf_counter() - start)
    cpus.append(usage.ru_utime + usage.ru_stime)
print("wall %.2f ms median, %.2f ms best; CPU %.2f ms median" %
      (statistics.median(walls) * 1e3, min(walls) * 1e3, statistics.median(cpus) * 1e3))
PY
}
echo "start-up to the first password, over 300 runs (the aim: under 5 ms):"
echo "  zorvane-cli generate -n 1  $(startup "$cli" generate -n 1)"
echo "  /bin/true                  $(startup /bin/true)"
