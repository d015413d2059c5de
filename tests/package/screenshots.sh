#!/usr/bin/env bash
# Makes the screenshots that the AppStream metainfo names, with the app's own scenario in a 360 × 800
# phone window, offscreen, on a new data folder; checks that each named one was made.
# Usage: screenshots.sh KAVELIN OUTPUT_DIR
set -euo pipefail
app="$(realpath "$1")"
output="$2"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/data" "$output"
cp "$repo/tests/ui/salzburg.nmea" "$work/data/"
echo 'position_nmea_log = salzburg.nmea' > "$work/data/settings.ini"
(cd "$work" && QT_QPA_PLATFORM=offscreen "$app" --data-dir data --window-size 360x800 \
    --script "$here/screenshots.scenario" > log 2>&1) || { cat "$work/log" >&2; exit 1; }
for name in $(sed -n 's|.*<image[^>]*>https://[^<]*/screenshots/\([^<]*\)</image>.*|\1|p' \
    "$repo/packaging/at.kavelin.Kavelin.metainfo.xml"); do
    [ -s "$work/$name" ] || { echo "the scenario made no $name, which the metainfo names" >&2; exit 1; }
    cp "$work/$name" "$output/"
done
