#!/usr/bin/env bash
# One process per data folder: later starts on a folder that a running kavelin holds hand it their
# request and exit 0 (without opening the store); the running one comes to the front and places the
# call. A lock left by a killed process does not block the next start.
# Usage: single-instance.sh KAVELIN KAVELIN_SIM TEST_SOURCE_DIR WORK_FOLDER
set -euo pipefail
app="$1" sim="$2" here="$3" work="$4"
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

# Waits for a file, at most 60 seconds.
wait_for() {
    for _ in $(seq 600); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    fail "no $1 after 60 seconds"
}

"$sim" --data-dir data --terms-accepted --offline
"$app" --data-dir data --script "$here/single-instance-first.scenario" > first.json 2> first.err &
first=$!
pids+=("$first")
wait_for ready.json

"$app" --data-dir data 2> front.err || fail "a plain later start exited $?: $(cat front.err)"
grep -q 'handed the request over' front.err || fail "the plain later start says: $(cat front.err)"
"$app" --data-dir "$PWD/./data/" --call 144 2> call.err || fail "the later call exited $?: $(cat call.err)"
grep -q 'handed the request over' call.err || fail "the later call says: $(cat call.err)"
# A backup may be written while the window runs; an import, which replaces the store, is refused.
"$app" --data-dir data --export-backup backup.txt 2> export.err || fail "the export exited $?: $(cat export.err)"
if "$app" --data-dir data --import-backup backup.txt 2> import.err; then
    fail "an import replaced the store under the running window"
fi
grep -q 'Kavelin läuft mit diesem Datenordner' import.err || fail "the refused import says: $(cat import.err)"
touch data/data/go
wait "$first" || fail "the first process failed: $(cat first.err)"
grep -qxF '  "urls": ["tel://144"],' first.json || fail "the first process opened $(grep '"urls"' first.json)"

# A killed holder leaves its lock and its socket; the next start takes both.
"$app" --data-dir data > /dev/null 2> killed.err &
killed=$!
pids+=("$killed")
wait_for data/kavelin.lock
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
test -e data/kavelin.lock || fail "the killed process left no lock to test with"
"$app" --data-dir data --script "$here/../../scenarios/start.scenario" > after.json 2> after.err ||
    fail "the start after a killed one exited $?: $(cat after.err)"
grep -q '"urls"' after.json || fail "the start after a killed one did not run: $(cat after.err)"
# Where no socket can be made (a runtime folder too deep for a socket's address), the window still
# starts on the lock alone and says so.
deep="$PWD/$(printf 'runtime%.0s' $(seq 20))"
mkdir -m 700 "$deep"
XDG_RUNTIME_DIR="$deep" "$app" --data-dir lonely --script "$here/../../scenarios/start.scenario" > lonely.json 2> lonely.err ||
    fail "the start without a socket exited $?: $(cat lonely.err)"
grep -q 'later starts cannot hand over' lonely.err || fail "the start without a socket says: $(cat lonely.err)"
grep -q '"urls"' lonely.json || fail "the start without a socket did not run"
echo "single instance: ok"
