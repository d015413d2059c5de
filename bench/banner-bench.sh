#!/usr/bin/env bash
# What the banners cost kavelin in its window, offscreen, on a data folder that has been started
# before: resident memory 5 s after the start with 20 advertisers' banners in the selected region
# against none, and processor time over 60 s with the rotation stepping every 7 seconds against 60 s
# without advertisers, which gives the time of one step.
# Usage: bench/banner-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/advertisers.sh
scripts/build.sh release >/dev/null
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ticks="$(getconf CLK_TCK)"

cpu_ms() { # user and system time of the process so far
    awk -v ticks="$ticks" '{ print int(($14 + $15) * 1000 / ticks) }' "/proc/$1/stat"
}

# Prints "rss-kib cpu-ms-in-60-s" for the app on that folder, started without a network to ask.
measure() {
    build/src/apps/kavelin/kavelin --data-dir "$work/$1/data" --server-url http://127.0.0.1:9 \
        >/dev/null 2>&1 &
    local pid=$!
    sleep 5
    local rss before after
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
    before="$(cpu_ms "$pid")"
    sleep 60
    after="$(cpu_ms "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss $((after - before))"
}

advertisers_folder 0 "$work/0"
advertisers_folder 20 "$work/20"
read -r rss0 cpu0 <<<"$(measure 0)"
read -r rss20 cpu20 <<<"$(measure 20)"
steps=$((60 / 7))
printf '| | no advertiser | 20 advertisers |\n| --- | --- | --- |\n'
printf '| resident memory 5 s after the start (KiB) | %s | %s |\n' "$rss0" "$rss20"
printf '| processor time in 60 s (ms) | %s | %s |\n' "$cpu0" "$cpu20"
printf '| processor time of one rotation step (ms, the difference over %s steps) | | %s |\n' "$steps" \
    "$(awk -v a="$cpu20" -v b="$cpu0" -v n="$steps" 'BEGIN { printf "%.1f", (a - b) / n }')"
