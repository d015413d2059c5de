#!/usr/bin/env bash
# Cold start to first frame and resident memory of kavelin, offscreen, against the smallest Qt Quick
# window of the same build, as medians of RUNS starts each and as ratios; and the processor time kavelin
# spends in two seconds of idling once its start-up's network work is done (2 s after the first frame).
# Usage: bench/startup-bench.sh [RUNS, default 11]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-11}"
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The app starts on a folder that has been started before, as a user's phone would.
build/src/apps/kavelin-sim/kavelin-sim --data-dir "$work/data" --terms-accepted --offline >/dev/null

measure() { # prints "milliseconds kib idle-cpu-ms" for one cold start of the command
    local start output
    start="$(date +%s%N)"
    output="$("$@" 2>/dev/null)"
    local frame rss idle
    frame="$(sed -n 's/^first-frame-ns \([0-9]*\) .*/\1/p' <<<"$output")"
    rss="$(sed -n 's/.* rss-kib \([0-9]*\)$/\1/p' <<<"$output")"
    idle="$(sed -n 's/^idle-cpu-ms \([0-9]*\)$/\1/p' <<<"$output")"
    echo "$(( (frame - start) / 1000000 )) $rss $idle"
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runs"); do
    measure build/bench/minimal-window/kavelin-minimal-window >> "$work/minimal"
    measure build/src/apps/kavelin/kavelin --data-dir "$work/data" --measure-startup >> "$work/kavelin"
done
minimal_ms="$(cut -d' ' -f1 "$work/minimal" | median)"
minimal_kib="$(cut -d' ' -f2 "$work/minimal" | median)"
kavelin_ms="$(cut -d' ' -f1 "$work/kavelin" | median)"
kavelin_kib="$(cut -d' ' -f2 "$work/kavelin" | median)"
kavelin_idle="$(cut -d' ' -f3 "$work/kavelin" | median)"
printf '| | minimal window | kavelin | ratio |\n| --- | --- | --- | --- |\n'
printf '| start to first frame (ms, median of %s) | %s | %s | %s |\n' "$runs" "$minimal_ms" "$kavelin_ms" \
    "$(awk -v a="$kavelin_ms" -v b="$minimal_ms" 'BEGIN { printf "%.2f", a / b }')"
printf '| resident memory after start (KiB) | %s | %s | %s |\n' "$minimal_kib" "$kavelin_kib" \
    "$(awk -v a="$kavelin_kib" -v b="$minimal_kib" 'BEGIN { printf "%.2f", a / b }')"
printf '| processor time in 2 s of idling, from 2 s after the first frame (ms) | | %s | |\n' "$kavelin_idle"
