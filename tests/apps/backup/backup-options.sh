#!/usr/bin/env bash
# Both runners' --export-backup and --import-backup on a data folder: a good file goes round through
# a factory-fresh folder and the other runner unchanged; a bad one exits 1, says why and changes
# nothing.
# Usage: backup-options.sh KAVELIN_SIM KAVELIN SCENARIO WORK_FOLDER
set -euo pipefail
sim="$1" app="$2" scenario="$3" work="$4"
rm -rf "$work" && mkdir -p "$work" && cd "$work"

fail() { echo "FAIL: $*"; exit 1; }

# A filled store: the profile scenario saves the data sheet and entries of each kind.
"$sim" --data-dir filled --terms-accepted --offline --script "$scenario" >/dev/null
"$sim" --data-dir filled --export-backup by-sim.txt || fail "kavelin-sim could not export"
"$app" --data-dir filled --export-backup by-app.txt || fail "kavelin could not export"
cmp -s by-sim.txt by-app.txt || fail "the two runners export different files"
grep -q '^Krankheit;' by-sim.txt || fail "the backup holds no illness: $(cat by-sim.txt)"

# Into a new folder with one runner, out again with the other: the same file.
"$app" --data-dir restored --import-backup by-sim.txt || fail "kavelin could not import"
"$sim" --data-dir restored --export-backup again.txt
cmp -s by-sim.txt again.txt || fail "the restored folder exports another file: $(diff by-sim.txt again.txt)"

# A bad file: exit 1 with the reason, and the folder's data as it was.
sed 's/^Kavelin-Sicherung;1$/Kavelin-Sicherung;9/' by-sim.txt > newer.txt
head -n 3 by-sim.txt > cut.txt
for runner in "$sim" "$app"; do
    for bad in newer.txt cut.txt missing.txt; do
        if "$runner" --data-dir filled --import-backup "$bad" 2>why.txt; then
            fail "$(basename "$runner") took $bad"
        fi
        test -s why.txt || fail "$(basename "$runner") said nothing about $bad"
        "$sim" --data-dir filled --export-backup after.txt
        cmp -s by-sim.txt after.txt || fail "$(basename "$runner") changed the data with $bad"
    done
done
grep -q 'Version „9“' <("$sim" --data-dir filled --import-backup newer.txt 2>&1) || fail "the version is not named"
# The store, the backups and the card hold medical data: readable by the user alone, whatever the umask.
umask 022
"$sim" --data-dir private --terms-accepted --offline --script "$scenario" >/dev/null
"$app" --data-dir private --export-backup private-backup.txt
"$app" --data-dir private --export-card private-card.pdf >/dev/null
for file in private/kavelin.sqlite private-backup.txt private-card.pdf; do
    mode=$(stat -c %a "$file")
    test "$mode" = 600 || fail "$file is readable by others (mode $mode)"
done
echo "backup options: ok"
