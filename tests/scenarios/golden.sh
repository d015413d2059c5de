#!/usr/bin/env bash
# Compares a run's dump whole with its golden file and prints a unified diff when they differ. The
# dump's "time" is masked; nothing else in a dump differs from run to run (passwords are "***").
# With KAVELIN_UPDATE_GOLDEN=1 the masked dump replaces the golden file instead (scripts/update-golden).
# Usage: golden.sh GOLDEN_FILE [DUMP_FILE]   (the dump is read from standard input without DUMP_FILE)
set -euo pipefail
golden="$1"
dump="${2:-/dev/stdin}"
masked="$(mktemp)"
trap 'rm -f "$masked"' EXIT
sed 's/^  "time": .*$/  "time": "(masked)"/' "$dump" >"$masked"
if [ ! -s "$masked" ]; then
    echo "no dump to compare with $golden: the scenario must end with a dump" >&2
    exit 1
fi
if [ "${KAVELIN_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$masked" "$golden"
    exit 0
fi
if [ ! -f "$golden" ]; then
    echo "no golden file $golden: scripts/update-golden writes it from the current build" >&2
    exit 1
fi
diff -u --label "$golden" --label "this run's dump" "$golden" "$masked"
