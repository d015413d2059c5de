#!/usr/bin/env bash
# `kavelin --call NUMBER`: a number of the Notrufe list goes to the dialler at once (the dump's opened
# URLs) and its details come to the front; any other number ends the start with exit code 2 and why.
# Usage: call-option.sh KAVELIN KAVELIN_SIM TEST_SOURCE_DIR WORK_FOLDER
set -euo pipefail
app="$1" sim="$2" here="$3" work="$4"
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

for number in 911 0144 "144 " "" 112x +43144 1; do
    code=0
    "$app" --data-dir refused --call "$number" 2>why.txt || code=$?
    [ "$code" -eq 2 ] || fail "--call '$number' exited $code"
    grep -qF "\"$number\"" why.txt || fail "--call '$number' does not name the number: $(cat why.txt)"
    grep -qF "112, 122, 133, 144" why.txt || fail "--call '$number' does not list the numbers: $(cat why.txt)"
done
test ! -e refused || fail "a refused call made the data folder"
code=0
"$app" --call 2>/dev/null || code=$?
[ "$code" -eq 2 ] || fail "--call without its number exited $code"

# A later start: the details with the position, and the call.
"$sim" --data-dir later --terms-accepted --offline
cp "$here/../../ui/salzburg.nmea" later/
echo 'position_nmea_log = salzburg.nmea' > later/settings.ini
"$app" --data-dir later --call 144 --script "$here/call.scenario" > later.json || fail "the call on a later start failed"
grep -qxF '  "urls": ["tel://144"],' later.json || fail "the later start opened $(grep '"urls"' later.json)"

# A first start: the terms of use stay, the call goes out all the same.
"$app" --data-dir first --call 112 --script "$here/call-first-start.scenario" > first.json ||
    fail "the call on a first start failed"
grep -qxF '  "urls": ["tel://112"],' first.json || fail "the first start opened $(grep '"urls"' first.json)"
echo "call option: ok"
