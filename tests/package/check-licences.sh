#!/usr/bin/env bash
# The "Über" page names every library the app maps. FOLDER holds a run of the app through a scenario
# that ends with a dump: the dump as dump.json, and as ld.* what the dynamic loader recorded
# (LD_DEBUG=files LD_DEBUG_OUTPUT=FOLDER/ld: libraries, plugins and QML modules). Each library needs a
# line in the page's licence list, found through licence-names.tsv; a library the table does not know
# fails too: give it a line on the page and in the table.
# Usage: check-licences.sh FOLDER
set -euo pipefail
folder="$1"
here="$(cd "$(dirname "$0")" && pwd)"

names="$(jq -r '.widgets["Ueber/txtLizenzen"].text' "$folder/dump.json" | sed -n 's/ – .*//p')"
mapfile -t libraries < <(cat "$folder"/ld.* | sed -n 's/.*file=\([^ ]*\) \[[0-9]*\];  generating link map$/\1/p' | sort -u)
[ ${#libraries[@]} -gt 10 ] || { echo "the loader recorded only ${#libraries[@]} libraries" >&2; exit 1; }

failures=0
for library in "${libraries[@]}"; do
    [[ "$library" == */qt6/* ]] && name="libQt6-plugin" || name="$(basename "$library")"
    name="${name%%.so*}"
    entry=""
    while IFS=$'\t' read -r key line; do
        [[ -z "$key" || "$key" == \#* ]] && continue
        if [[ "$key" == *\* && "$name" == "${key%\*}"* ]] || [[ "$name" == "$key" ]]; then
            entry="$line"
            break
        fi
    done < "$here/licence-names.tsv"
    if [ -z "$entry" ]; then
        echo "no licence line for $library (add it to the Über page and to licence-names.tsv)" >&2
        failures=$((failures + 1))
    elif ! grep -qF -- "$entry" <<< "$names"; then
        echo "the Über page lists no \"$entry\", which $library is" >&2
        failures=$((failures + 1))
    fi
done
echo "${#libraries[@]} libraries mapped, $failures without their licence on the Über page"
[ "$failures" -eq 0 ]
