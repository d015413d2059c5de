#!/usr/bin/env bash
# Starts of kavelin-sim against the content server's handler in process, on demo content that each
# case changes as a server operator would. Each dump is compared by what it holds beyond the plain
# start's dump. Usage: online.sh KAVELIN_SIM KAVELIN_CONTENTSERVER CASE START_DUMP
set -euo pipefail
sim="$1"
server="$2"
case_name="$3"
start_dump="$4"
here="$(cd "$(dirname "$0")" && pwd)"
# A case may bring its own script; the others let the start run its course and keep the state.
script="$here/started.scenario"
[ -f "$here/$3.scenario" ] && script="$here/$3.scenario"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export KAVELIN_UPLOAD_PASSWORD="scenario-$RANDOM$RANDOM"
content="$work/content/kavelinapp"
"$server" --seed "$work/content" >/dev/null

starts=0
# Starts the app on the data folder with the content, keeps its state in state.json and compares it
# with the golden dump of this case (CASE.golden.json, CASE.second.golden.json for the second start,
# CASE.third.golden.json for the third).
start() {
    rm -f state.json
    "$sim" --data-dir "$work/data" --content "$work/content" --terms-accepted "$@" --script "$script"
    starts=$((starts + 1))
    local suffixes=("" .second .third)
    local suffix="${suffixes[$((starts - 1))]}"
    "$here/../golden.sh" --changes-from "$start_dump" "$here/$case_name$suffix.golden.json" state.json
}
fail() {
    echo "$case_name: $*" >&2
    exit 1
}
# The dump writes each request's method, path and form on lines of their own.
requested() { grep -c "^ *\"$1\",$" state.json || true; }
stored() { grep -F "\"$1\": " state.json | head -n 1 | sed 's/^ *"[^"]*": //; s/,$//'; }
banner() { [ -f "$work/data/data/$1.png" ]; }

case "$case_name" in
first-start)
    # Regions, advertisers and the selected region's banners; the installation counted once, by one
    # increment on the server and without reading the count first.
    start --os-description "Android 14"
    [ "$(requested /kavelinapp/incrementdownloadamount.php)" = 1 ] || fail "installation not counted by an increment"
    [ "$(requested /kavelinapp/downloadamount.txt)" = 0 ] || fail "the count was read"
    [ "$(stored UpdateNumber)" = '"1"' ] || fail "update number $(stored UpdateNumber)"
    [ "$(stored IsDownloadVerified)" = 1 ] || fail "installation not counted"
    [ "$(cat "$content/downloadamount.txt")" = "1,0,0" ] || fail "server count $(cat "$content/downloadamount.txt")"
    for name in "Kavelin" "Musterbäckerei Gmunden" "Beispiel-Optik Gmunden" "Tischlerei Muster Gmunden"; do
        banner "$name" || fail "no banner $name"
    done
    if banner "Musterbäckerei Wels"; then fail "a banner of another region was fetched"; fi
    # The second start with the same update number fetches nothing and counts nothing again.
    start --os-description "Android 14"
    [ "$(requested /kavelinapp/regionen.txt)" = 0 ] || fail "regions fetched again"
    [ "$(requested /kavelinapp/incrementdownloadamount.php)" = 0 ] || fail "installation counted again"
    [ "$(cat "$content/downloadamount.txt")" = "1,0,0" ] || fail "server count changed"
    ;;
failing-regions)
    # A new update number whose region download fails: advertisers and the number are stored anyway.
    start
    printf 2 > "$content/updatenumber.txt"
    rm "$content/regionen.txt"
    printf "%s" "1,5,Kavelin,00442079460000,https://www.kavelin.example;20,5,Neu Gmunden,00442079460020,https://www.example.org/neu;" \
        > "$content/inserenten.txt"
    cp "$content/Kavelin.png" "$content/Neu Gmunden.png"
    start
    [ "$(stored UpdateNumber)" = '"2"' ] || fail "update number $(stored UpdateNumber)"
    grep -q '"error", "Error at downloading Regionen' state.json || fail "no log line for the regions"
    grep -q 'Neu Gmunden' state.json || fail "new advertisers not stored"
    banner "Neu Gmunden" || fail "no banner for the new advertiser"
    if banner "Musterbäckerei Gmunden"; then fail "banner of a removed advertiser kept"; fi
    ;;
region-gone)
    # A new region list without the stored region selects its first region.
    start
    printf 2 > "$content/updatenumber.txt"
    printf "%s" "1,Stadt Salzburg und angrenzende Gemeinden;2,Oberndorf und Umgebung" > "$content/regionen.txt"
    start
    [ "$(stored Region)" = '"1"' ] || fail "selected region $(stored Region)"
    banner "Musterbäckerei Salzburg" || fail "the new region's banners were not fetched"
    ;;
count-retried)
    # A count the server cannot raise (a hand-edited file) leaves the installation uncounted; the next
    # start counts it.
    printf "7,zwei,1" > "$content/downloadamount.txt"
    start --os-description "iPhone OS 17"
    [ "$(stored IsDownloadVerified)" = "" ] || fail "counted without a count"
    [ "$(requested /kavelinapp/incrementdownloadamount.php)" = 1 ] || fail "no increment asked for"
    [ "$(cat "$content/downloadamount.txt")" = "7,zwei,1" ] || fail "server count $(cat "$content/downloadamount.txt")"
    printf "7,2,1" > "$content/downloadamount.txt"
    start --os-description "iPhone OS 17"
    [ "$(stored IsDownloadVerified)" = 1 ] || fail "not counted on the second start"
    [ "$(cat "$content/downloadamount.txt")" = "7,3,1" ] || fail "server count $(cat "$content/downloadamount.txt")"
    ;;
failing-banner)
    # A banner the server does not have fails alone; the other banners still arrive.
    rm "$content/Beispiel-Optik Gmunden.png"
    start
    grep -q '"error", "Error at downloading Werbebanner' state.json || fail "no log line for the banner"
    banner "Musterbäckerei Gmunden" || fail "banner before the failing one missing"
    banner "Tischlerei Muster Gmunden" || fail "banner after the failing one missing"
    ;;
stalled-banner)
    start
    banner "Kavelin" || fail "banner before the stalled one missing"
    banner "Tischlerei Muster Gmunden" || fail "banner after the stalled one missing"
    if banner "Beispiel-Optik Gmunden"; then fail "stalled banner stored"; fi
    grep -q '"error", "Error at downloading WerbebannerOperation timed out"' state.json || fail "no time-out logged"
    grep -q '"error", "Error at downloading WerbebannerConnection refused"' state.json || fail "no failure logged"
    ;;
region-counted)
    # The first region saved is counted on the server once; the change after it is not.
    start
    [ "$(stored Region)" = '"7"' ] || fail "selected region $(stored Region)"
    [ "$(stored IsRegionUploaded)" = 1 ] || fail "region not counted"
    [ "$(requested /kavelinapp/incrementregionamount.php)" = 1 ] || fail "region counted more than once"
    [ "$(requested /kavelinapp/regionamounts.txt)" = 0 ] || fail "the count list was read"
    [ "$(cat "$content/regionamounts.txt")" = "Kufstein,1" ] || fail "server count $(cat "$content/regionamounts.txt")"
    ;;
ad-clicked)
    # Two taps, each counted once for its advertiser: the banner's and the row's.
    printf "%s" "Musterbäckerei Gmunden,4" > "$content/adclickedamounts.txt"
    start
    [ "$(requested /kavelinapp/incrementadclickedamount.php)" = 2 ] || fail "not two counts posted"
    [ "$(requested /kavelinapp/adclickedamounts.txt)" = 0 ] || fail "the count list was read"
    counts="$(cat "$content/adclickedamounts.txt")"
    total=$(printf "%s" "$counts" | awk -F'[,;]' '{ for (i = 2; i <= NF; i += 2) sum += $i } END { print sum }')
    [ "$total" = 6 ] || fail "server counts $counts"
    printf "%s" "$counts" | grep -Eq "(^|;)Musterbäckerei Gmunden,[56](;|$)" || fail "row not counted: $counts"
    ;;
ad-click-failing)
    start
    [ "$(requested /kavelinapp/incrementadclickedamount.php)" = 1 ] || fail "the click was not sent"
    [ -z "$(cat "$content/adclickedamounts.txt")" ] || fail "server counts changed"
    ;;
reset-keeps-server-region)
    # A region only the server's list holds, chosen, then the factory reset: the region stays chosen.
    # Offline, the app offers the built-in regions and shows no banner; the next start with a
    # connection brings the server's list and the region's banners back.
    printf "%s" "$(cat "$content/regionen.txt");20,Innviertel (nur vom Server)" > "$content/regionen.txt"
    printf "%s" "$(cat "$content/inserenten.txt")60,20,Innviertler Bäckerei,00442079460060,https://www.example.org/inserent-60;" \
        > "$content/inserenten.txt"
    cp "$content/Kavelin.png" "$content/Innviertler Bäckerei.png"
    start
    [ "$(stored Region)" = '"20"' ] || fail "selected region after the reset $(stored Region)"
    script="$here/started.scenario"
    start --offline
    [ "$(stored Region)" = '"20"' ] || fail "selected region offline $(stored Region)"
    start
    [ "$(stored Region)" = '"20"' ] || fail "selected region online $(stored Region)"
    grep -q "Innviertel (nur vom Server)" state.json || fail "the server's region list not back"
    banner "Innviertler Bäckerei" || fail "the region's banner not fetched again"
    ;;
*)
    fail "unknown case"
    ;;
esac
