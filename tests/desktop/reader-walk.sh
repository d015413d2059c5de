#!/usr/bin/env bash
# The main path in the window on a real X display (Xvfb, the xcb platform), clicked with real input
# events (xdotool) at the middle of each control as the accessibility bus places it, and the screen
# reader's tree read over AT-SPI on three pages: the main screen, the Notrufe details and the add
# form of a relative. On each the named controls are there, enabled or not as the app lets them take a
# tap, and every stop lies inside the window; while the menu shows, nothing of the page beneath it.
# Usage: reader-walk.sh KAVELIN KAVELIN_SIM WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x-session.sh
source "$here/x-session.sh"
app="$1" sim="$2" work="$3"
rm -rf "$work" && mkdir -p "$work" && cd "$work"

page() {
    "$here/accessible.py" page "${@:2}" || fail "the $1 as a screen reader gets it"
}

"$sim" --data-dir data --terms-accepted --offline
"$app" --data-dir data --server-url http://127.0.0.1:9 >> app.log 2>&1 &
pids+=($!)
timeout 60 xdotool search --sync --name '^Kavelin$' > /dev/null || fail "no window: $(cat app.log)"

page "main screen" Kavelin:enabled Notrufe:enabled "Rettung 144:enabled" "Erste Hilfe:enabled" Menü:enabled
click "Rettung 144"
page "Notrufe details" Notruf:enabled Anrufen:enabled Schließen:enabled
click "Schließen"
click "Menü"
page "menu" "Menü schließen:enabled" "Kontakt hinzufügen:enabled" Beenden:enabled
"$here/accessible.py" absent "Rettung 144" || fail "the menu lets the reader reach the page beneath it"
click "Kontakt hinzufügen"
page "list choice" Angehörige:enabled Sonstige:enabled Weiter:enabled
click "Weiter"
# Nothing typed yet: Speichern takes no tap, and says so.
page "add form of a relative" "Angehörigen hinzufügen:enabled" Name:enabled Telefonnummer:enabled \
    Speichern:disabled Abbrechen:enabled
echo "reader walk: the main screen, the Notrufe details and the add form read right over AT-SPI"
