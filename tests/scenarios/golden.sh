#!/usr/bin/env bash
# Compares a run's dump with its golden file and prints a unified diff when they differ. The dump's
# "time" is masked; nothing else in a dump differs from run to run (passwords are "***").
#   golden.sh GOLDEN_FILE [DUMP_FILE]                          the whole dump (the plain start's)
#   golden.sh --changes-from START_DUMP GOLDEN_FILE [DUMP_FILE]  what the dump holds beyond the plain
#                                                              start's dump (dump-changes.jq)
# The dump is read from standard input without DUMP_FILE. With KAVELIN_UPDATE_GOLDEN=1 what would be
# compared replaces the golden file instead (scripts/update-golden).
set -euo pipefail
start=""
if [ "$1" = --changes-from ]; then
    start="$2"
    shift 2
fi
golden="$1"
dump="${2:-/dev/stdin}"
compared="$(mktemp)"
trap 'rm -f "$compared"' EXIT
sed 's/^  "time": .*$/  "time": "(masked)"/' "$dump" >"$compared"
if [ ! -s "$compared" ]; then
    echo "no dump to compare with $golden: the scenario must end with a dump" >&2
    exit 1
fi
if [ -n "$start" ]; then
    changes="$(jq -r --slurpfile start "$start" -f "$(dirname "$0")/dump-changes.jq" "$compared")"
    printf '%s\n' "$changes" >"$compared"
fi
if [ "${KAVELIN_UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$compared" "$golden"
    exit 0
fi
if [ ! -f "$golden" ]; then
    echo "no golden file $golden: scripts/update-golden writes it from the current build" >&2
    exit 1
fi
diff -u --label "$golden" --label "this run's dump" "$golden" "$compared"
