#!/usr/bin/env bash
# Cold start to first frame and resident memory of kavelin, offscreen, against two yardsticks of the same
# build: the smallest Qt Quick window and a plain Controls app (tool bar over a list of five); then the
# processor time and the wake-ups (context switches of all threads) of each in IDLE seconds of idling
# from 2 s after the first frame. Runs are interleaved, figures are medians. kavelin is pointed at a
# closed port on the loopback, so no request leaves the machine and none waits on a name look-up.
# Usage: bench/startup-bench.sh [RUNS, default 7] [IDLE seconds, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-7}"
export KAVELIN_PROBE_IDLE_SECONDS="${2:-10}"
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The app starts on a folder that has been started before, as a user's phone would.
build/src/apps/kavelin-sim/kavelin-sim --data-dir "$work/data" --terms-accepted --offline >/dev/null
closed_port="http://127.0.0.1:9"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

measure() { # prints "milliseconds kib idle-cpu-ms wakeups settled-kib" for one cold start of the command
    local start output frame rss idle wakeups settled
    start="$(date +%s%N)"
    output="$("$@" 2>/dev/null)"
    frame="$(sed -n 's/^first-frame-ns \([0-9]*\) .*/\1/p' <<<"$output")"
    rss="$(sed -n 's/.* rss-kib \([0-9]*\)$/\1/p' <<<"$output")"
    idle="$(sed -n 's/^idle-cpu-ms \([0-9]*\) .*/\1/p' <<<"$output")"
    wakeups="$(sed -n 's/.* wakeups \([0-9]*\) .*/\1/p' <<<"$output")"
    settled="$(sed -n 's/.* settled-rss-kib \([0-9]*\)$/\1/p' <<<"$output")"
    echo "$(( (frame - start) / 1000000 )) $rss $idle $wakeups $settled"
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
column_median() { cut -d' ' -f"$2" "$work/$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for _ in $(seq "$runs"); do
    measure build/bench/minimal-window/kavelin-minimal-window >> "$work/minimal"
    measure build/bench/controls-list-window/kavelin-controls-list-window >> "$work/controls"
    measure build/src/apps/kavelin/kavelin --data-dir "$work/data" --server-url "$closed_port" \
        --measure-startup >> "$work/kavelin"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| median of %s interleaved runs | bare window | Controls list | kavelin | ÷ bare | ÷ Controls |\n' "$runs"
printf '| --- | --- | --- | --- | --- | --- |\n'
for row in "1 start to first frame (ms)" "2 resident memory at the first frame (KiB)" \
    "5 resident memory once the start settled, 2 s later (KiB)" \
    "3 processor time in ${KAVELIN_PROBE_IDLE_SECONDS} s of idling (ms)" \
    "4 wake-ups in ${KAVELIN_PROBE_IDLE_SECONDS} s of idling, the probe's own one included"; do
    field="${row%% *}"
    bare="$(column_median minimal "$field")"
    controls="$(column_median controls "$field")"
    kavelin="$(column_median kavelin "$field")"
    if [ "$field" -le 2 ] || [ "$field" -eq 5 ]; then
        printf '| %s | %s | %s | %s | %s | %s |\n' "${row#* }" "$bare" "$controls" "$kavelin" \
            "$(ratio "$kavelin" "$bare")" "$(ratio "$kavelin" "$controls")"
    else
        printf '| %s | %s | %s | %s | | |\n' "${row#* }" "$bare" "$controls" "$kavelin"
    fi
done
