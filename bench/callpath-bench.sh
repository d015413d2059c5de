#!/usr/bin/env bash
# What the call path costs in the window: kavelin offscreen runs a script that taps Rettung and then
# Anrufen, against the same start with a script that taps nothing; the difference of the medians of
# interleaved runs is the two taps to the dialler's tel: address, with the pages they load. Both wait a
# second after the first frame, as a user's first tap does, so the work the start leaves for after its
# first frame (the network backend, the layouts, the positioning plugin) is in both and not counted as
# the taps'. Usage: bench/callpath-bench.sh [RUNS, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
# Another build of the app to compare with, such as one copied aside before a change.
kavelin="${KAVELIN:-build/src/apps/kavelin/kavelin}"
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/src/apps/kavelin-sim/kavelin-sim --data-dir "$work/data" --terms-accepted --offline >/dev/null
printf 'expect Main state ShownFast\nwait 1\n' > "$work/idle.scenario"
printf 'expect Main state ShownFast\nwait 1\ntap Main/btnRettung\ntap NotrufeDetails/btnAnrufen\n' > "$work/call.scenario"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

run() { # prints the milliseconds of one whole run of the script
    local start end
    start="$(date +%s%N)"
    "$kavelin" --data-dir "$work/data" --server-url http://127.0.0.1:9 \
        --script "$work/$1.scenario" >/dev/null 2>&1
    end="$(date +%s%N)"
    echo $(( (end - start) / 100000 ))
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runs"); do
    run idle >> "$work/idle"
    run call >> "$work/call"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
idle="$(median < "$work/idle")"
call="$(median < "$work/call")"
awk -v i="$idle" -v c="$call" -v n="$runs" 'BEGIN {
    printf "| median of %d interleaved runs | ms |\n| --- | --- |\n", n
    printf "| start, no taps | %.1f |\n| start, Rettung then Anrufen | %.1f |\n", i / 10, c / 10
    printf "| the two taps to the tel: address | %.1f |\n", (c - i) / 10 }'
