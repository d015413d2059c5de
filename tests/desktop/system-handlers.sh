#!/usr/bin/env bash
# The window on a real X display (Xvfb, the xcb platform), on a session bus of its own, with a fake
# dialler, SMS app and browser as the desktop's default handlers of tel, sms and https: real clicks on
# Rettung 144 and "Anrufen" make the dialler receive tel:144 as the desktop passes it, a Sonstiger's
# web page reaches the browser, and `kavelin --call 144` calls without a click, handed to the running
# window and on a start of its own. On the default data folder the app takes its name on the session bus:
# Activate brings the window to the front without a call, and each action of the desktop entry, as
# a launcher activates it over D-Bus, calls what its Exec calls. The position comes from Qt Positioning's GeoClue plugin; without
# GeoClue the card says that the position is not available.
# Usage: system-handlers.sh KAVELIN KAVELIN_SIM DESKTOP_ENTRY WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x-session.sh
source "$here/x-session.sh"
app="$1" sim="$2" entry="$3" work="$4"
rm -rf "$work" && mkdir -p "$work" && cd "$work"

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
geoclue=no
if dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.GeoClue2 2>/dev/null | grep -q 'boolean true'; then
    geoclue=yes
fi

"$sim" --data-dir data --terms-accepted --offline
folder=(--data-dir data)
start() {
    "$app" "${folder[@]}" --server-url http://127.0.0.1:9 "$@" >> app.log 2>&1 &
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
    # No position: the card says why, and what to tell the dispatcher instead.
    [[ "$standort" == *"Nennen Sie Ort, Straße oder markante Punkte"* ]] || fail "without GeoClue the card says: $standort"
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

# The launcher of a desktop with DBusActivatable=true, on the default data folder (in the test's
# XDG_DATA_HOME): the name appears once the app holds the folder.
"$sim" --data-dir "$XDG_DATA_HOME/Kavelin/kavelin" --terms-accepted --offline
folder=()
start
gdbus wait --session --timeout 60 at.kavelin.Kavelin || fail "the app took no bus name: $(cat app.log)"
application() {
    gdbus call --session --dest at.kavelin.Kavelin --object-path /at/kavelin/Kavelin \
        --method "org.freedesktop.Application.$1" "${@:2}" > /dev/null || fail "$1 failed: $(cat app.log)"
}
window=$(xdotool search --onlyvisible --name '^Kavelin$')
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$root"
[ "$(xdotool getwindowfocus)" != "$window" ] || fail "the window keeps the focus"
# With no window manager the X server takes a focus change only with a later time than the last one:
# the pointer passes over the window (which alone moves no focus) so that the app has seen such a time.
xdotool mousemove --window "$window" 10 10
for _ in $(seq 100); do
    application Activate '{}'
    [ "$(xdotool getwindowfocus)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "Activate did not bring the window to the front"
calls=3
while read -r action number; do
    application ActivateAction "$action" '[]' '{}'
    calls=$((calls + 1))
    [ "$(last_line_of dialler.txt "$calls")" = "tel:$number" ] || fail "$action: the dialler got $(cat dialler.txt)"
done < <(awk '/^\[Desktop Action / { action = substr($3, 1, length($3) - 1) }
              action && /^Exec=/ { print action, $NF; action = "" }' "$entry")
[ "$calls" -ge 5 ] || fail "the desktop entry names no two actions"
application ActivateAction no-such-action '[]' '{}'
grep -q "desktop action 'no-such-action' is none of ours" app.log || fail "an unknown action is not logged: $(cat app.log)"
# Activate called nobody: every line the dialler got is an action's.
[ "$(wc -l < dialler.txt)" -eq "$calls" ] || fail "the dialler got more calls: $(cat dialler.txt)"
stop
test ! -e sms.txt || fail "the SMS app got $(cat sms.txt)"
echo "system handlers: tel, https, --call and the D-Bus actions reached the desktop's handlers (GeoClue running: $geoclue)"
