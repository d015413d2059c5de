#!/usr/bin/env bash
# kavelin-sim's first start on an empty data folder against a later start on the folder it left, as
# medians of interleaved runs, with the fdatasync calls each makes (strace, when installed).
# Usage: bench/first-start-bench.sh [RUNS, default 21]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
scripts/build.sh release >/dev/null
sim=build/src/apps/kavelin-sim/kavelin-sim
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

run() { # prints the tenths of milliseconds of one run on the folder
    local start end
    start="$(date +%s%N)"
    "$sim" --data-dir "$1" --terms-accepted --offline >/dev/null
    end="$(date +%s%N)"
    echo $(( (end - start) / 100000 ))
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

for i in $(seq "$runs"); do
    run "$work/first-$i" >> "$work/first"
    run "$work/first-$i" >> "$work/later"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
first="$(median < "$work/first")"
later="$(median < "$work/later")"
syncs() { strace -f -c -e trace=fdatasync,fsync "$sim" --data-dir "$1" --terms-accepted --offline 2>&1 >/dev/null |
    awk '$NF == "fdatasync" || $NF == "fsync" { calls += $4 } END { print calls + 0 }'; }
first_syncs="-"
later_syncs="-"
if command -v strace >/dev/null; then
    first_syncs="$(syncs "$work/strace")"
    later_syncs="$(syncs "$work/strace")"
fi
awk -v f="$first" -v l="$later" -v n="$runs" -v fs="$first_syncs" -v ls="$later_syncs" 'BEGIN {
    printf "| median of %d interleaved runs | first start | later start | ratio |\n| --- | --- | --- | --- |\n", n
    printf "| kavelin-sim, whole run (ms) | %.1f | %.1f | %.2f |\n", f / 10, l / 10, f / l
    printf "| fdatasync and fsync calls | %s | %s | |\n", fs, ls }'
