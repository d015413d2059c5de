#!/usr/bin/env bash
# Cold start to first frame and resident memory of kavelin, offscreen, against yardsticks of the same
# build: the smallest Qt Quick window, a plain Controls app (tool bar over a list of five) and, for
# idling with many advertisers, that smallest window with one image that alternates between two banners
# every 7 s (the least a rotation step can cost: one frame drawn); then the
# processor time and the wake-ups (context switches of all threads) of each in IDLE seconds of idling
# from 2 s after the first frame. kavelin starts on data folders that have been started before, as a
# user's phone would: with 1, 10 and 50 advertisers in the selected region (their banners stored), so
# idling and memory show what grows with the advertisers, and with 0 and 5,000 Angehörige, so the
# first frame shows what grows with the lists. Runs are interleaved, figures are medians. kavelin is
# pointed at a closed port on the loopback, so no request leaves the machine and none waits on a name
# look-up.
# Usage: bench/startup-bench.sh [RUNS, default 7] [IDLE seconds, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/advertisers.sh
runs="${1:-7}"
idle="${2:-10}"
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sim=build/src/apps/kavelin-sim/kavelin-sim
closed_port="http://127.0.0.1:9"

# A folder after a first start offline, with `count` Angehörige restored from a backup.
with_angehoerige() {
    local count="$1" folder="$work/angehoerige-$1" i
    "$sim" --data-dir "$folder/data" --terms-accepted --offline >/dev/null
    {
        echo "Kavelin-Sicherung;1"
        for i in $(seq "$count"); do echo "Angehoeriger;Person $i;+43664123456"; done
        echo "Region;5"
        echo "Nutzungsbedingungen;1"
        echo "Ende;$((count + 2))"
    } >"$folder/backup.txt"
    "$sim" --data-dir "$folder/data" --terms-accepted --offline --import-backup "$folder/backup.txt" >/dev/null
}

for count in 1 10 50; do advertisers_folder "$count" "$work/ads-$count"; done
for count in 0 5000; do with_angehoerige "$count"; done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

measure() { # prints "milliseconds kib idle-cpu-ms wakeups settled-kib" for one cold start of the command
    local start output frame rss idle_cpu wakeups settled
    start="$(date +%s%N)"
    output="$("$@" 2>/dev/null)"
    frame="$(sed -n 's/^first-frame-ns \([0-9]*\) .*/\1/p' <<<"$output")"
    rss="$(sed -n 's/.* rss-kib \([0-9]*\)$/\1/p' <<<"$output")"
    idle_cpu="$(sed -n 's/^idle-cpu-ms \([0-9]*\) .*/\1/p' <<<"$output")"
    wakeups="$(sed -n 's/.* wakeups \([0-9]*\) .*/\1/p' <<<"$output")"
    settled="$(sed -n 's/.* settled-rss-kib \([0-9]*\)$/\1/p' <<<"$output")"
    echo "$(( (frame - start) / 1000000 )) $rss $idle_cpu $wakeups $settled"
}
kavelin() { # kavelin on one of the folders, idling for the seconds given
    KAVELIN_PROBE_IDLE_SECONDS="$2" measure build/src/apps/kavelin/kavelin --data-dir "$work/$1/data" \
        --server-url "$closed_port" --measure-startup
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
column_median() { cut -d' ' -f"$2" "$work/runs-$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# What 50 advertisers add to one: counts and times as a difference, memory and the first frame as a ratio.
growth() { if [ "$1" -le 4 ] && [ "$1" -ge 3 ]; then echo "+$(($3 - $2))"; else ratio "$3" "$2"; fi; }

for _ in $(seq "$runs"); do
    export KAVELIN_PROBE_IDLE_SECONDS="$idle"
    measure build/bench/minimal-window/kavelin-minimal-window >> "$work/runs-minimal"
    measure build/bench/controls-list-window/kavelin-controls-list-window >> "$work/runs-controls"
    measure build/bench/rotating-banner-window/kavelin-rotating-banner-window \
        "$work/ads-50/content/kavelinapp/Partner 1.png" "$work/ads-50/content/kavelinapp/Partner 2.png" \
        >> "$work/runs-rotating"
    for count in 1 10 50; do kavelin "ads-$count" "$idle" >> "$work/runs-ads-$count"; done
    # The lists' runs are for their first frame: they idle no longer than the start's settling.
    for count in 0 5000; do kavelin "angehoerige-$count" 0 >> "$work/runs-angehoerige-$count"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '| median of %s interleaved runs | bare window | Controls list | bare window, rotating banner | 1 advertiser | 10 advertisers | 50 advertisers | 50 against 1 |\n' "$runs"
printf '| --- | --- | --- | --- | --- | --- | --- | --- |\n'
for row in "4 wake-ups in ${idle} s of idling, the probe's own one included" \
    "3 processor time in ${idle} s of idling (ms)" \
    "5 resident memory once the start settled, 2 s later (KiB)" \
    "2 resident memory at the first frame (KiB)" "1 start to first frame (ms)"; do
    field="${row%% *}"
    one="$(column_median ads-1 "$field")"
    fifty="$(column_median ads-50 "$field")"
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "${row#* }" "$(column_median minimal "$field")" \
        "$(column_median controls "$field")" "$(column_median rotating "$field")" "$one" \
        "$(column_median ads-10 "$field")" "$fifty" "$(growth "$field" "$one" "$fifty")"
done
echo
printf '| median of %s interleaved runs | bare window | Controls list | 0 Angehörige | 5,000 Angehörige | 5,000 ÷ 0 |\n' "$runs"
printf '| --- | --- | --- | --- | --- | --- |\n'
for row in "1 start to first frame (ms)" "2 resident memory at the first frame (KiB)"; do
    field="${row%% *}"
    none="$(column_median angehoerige-0 "$field")"
    many="$(column_median angehoerige-5000 "$field")"
    printf '| %s | %s | %s | %s | %s | %s |\n' "${row#* }" "$(column_median minimal "$field")" \
        "$(column_median controls "$field")" "$none" "$many" "$(ratio "$many" "$none")"
done
