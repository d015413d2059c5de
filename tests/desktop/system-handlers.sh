#!/usr/bin/env bash
# The window on a real X display (Xvfb, the xcb platform), on a session bus of its own, with a fake
# dialler, SMS app and browser as the desktop's default handlers of tel, sms and https: real clicks on
# Rettung 144 and "Anrufen" make the dialler receive tel:144 as the desktop passes it, a Sonstiger's
# web page reaches the browser, and `kavelin --call 144` calls without a click, handed to the running
# window and on a start of its own. The position comes from Qt Positioning's GeoClue plugin; without
# GeoClue the card says that the position is not available.
# Usage: system-handlers.sh KAVELIN KAVELIN_SIM WORK_FOLDER
set -euo pipefail
if [ -z "${KAVELIN_TEST_SESSION:-}" ]; then
    exec env KAVELIN_TEST_SESSION=1 dbus-run-session -- "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
app="$1" sim="$2" work="$3"
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

# The desktop's own folders, and in them three handlers that write down the address they are given.
export XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config" XDG_DATA_DIRS=/usr/share
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION BROWSER DEFAULT_BROWSER
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
for handler in dialler:tel sms:sms browser:https; do
    name=${handler%%:*} scheme=${handler#*:}
    printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/%s.txt"\n' "$work" "$name" > "fake-$name"
    chmod +x "fake-$name"
    printf '[Desktop Entry]\nType=Application\nName=Fake %s\nExec=%s/fake-%s %%u\nMimeType=x-scheme-handler/%s;\nNoDisplay=true\n' \
        "$name" "$work" "$name" "$scheme" > "$XDG_DATA_HOME/applications/kavelin-test-$name.desktop"
    xdg-mime default "kavelin-test-$name.desktop" "x-scheme-handler/$scheme"
    [ "$(xdg-mime query default "x-scheme-handler/$scheme")" = "kavelin-test-$name.desktop" ] ||
        fail "the fake $name is not the handler of $scheme"
done

# Until FILE holds COUNT lines, at most 60 seconds; then its last line.
last_line_of() {
    local file="$1" count="$2"
    for _ in $(seq 600); do
        if [ -e "$file" ] && [ "$(wc -l < "$file")" -ge "$count" ]; then
            tail -n 1 "$file"
            return 0
        fi
        sleep 0.1
    done
    fail "$file holds no line $count after 60 seconds: $(cat "$file" 2>/dev/null)"
}
click() {
    local point
    point=$("$here/accessible.py" point "$1") || fail "no control '$1' on the screen"
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}

# The X server tells its display number once it takes connections.
mkfifo display
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3> display 2> xvfb.log &
pids+=($!)
read -r -t 60 number < display || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

geoclue=no
if dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.GeoClue2 2>/dev/null | grep -q 'boolean true'; then
    geoclue=yes
fi

"$sim" --data-dir data --terms-accepted --offline
start() {
    "$app" --data-dir data --server-url http://127.0.0.1:9 "$@" >> app.log 2>&1 &
    running=$!
    pids+=("$running")
    timeout 60 xdotool search --sync --name '^Kavelin$' > /dev/null || fail "no window: $(cat app.log)"
}
stop() {
    kill "$running"
    wait "$running" 2>/dev/null || true
}

start
click "Rettung 144"
click "Anrufen"
[ "$(last_line_of dialler.txt 1)" = "tel:144" ] || fail "the dialler got $(cat dialler.txt)"
standort=$("$here/accessible.py" text "Mein Standort, ") || fail "no position card on the Notrufe details"
if [ "$geoclue" = no ]; then
    [[ "$standort" == *"Standort nicht verfügbar"* ]] || fail "without GeoClue the card says: $standort"
fi
grep -q 'Position: geoclue2' app.log || fail "the position does not come from the GeoClue plugin: $(cat app.log)"

click "Schließen"
click "Sonstige"
click "Apotheke"
click "Webseite öffnen"
[ "$(last_line_of browser.txt 1)" = "https://apothekerkammer.at/sp/apothekensuche" ] ||
    fail "the browser got $(cat browser.txt)"

# The launcher's action while the window runs: handed to it, which calls.
"$app" --data-dir data --call 144 2> handed.log || fail "the action exited $?: $(cat handed.log)"
[ "$(last_line_of dialler.txt 2)" = "tel:144" ] || fail "the dialler got $(cat dialler.txt)"
"$here/accessible.py" text "Mein Standort, " > /dev/null || fail "the handed call shows no position card"
stop

# The launcher's action with no window running: the window starts with the call.
start --call 144
[ "$(last_line_of dialler.txt 3)" = "tel:144" ] || fail "the dialler got $(cat dialler.txt)"
"$here/accessible.py" text "Mein Standort, " > /dev/null || fail "the started call shows no position card"
stop
test ! -e sms.txt || fail "the SMS app got $(cat sms.txt)"
echo "system handlers: tel, https and --call reached the desktop's handlers (GeoClue running: $geoclue)"
