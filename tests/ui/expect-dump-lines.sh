#!/usr/bin/env bash
# Reads a run's standard output (its dump) and fails naming the first line of LINES_FILE it lacks.
# Usage: RUNNER ... | expect-dump-lines.sh LINES_FILE
set -uo pipefail
out="$(cat)"
while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$out" || { echo "dump lacks: $line"; exit 1; }
done <"$1"
