# shellcheck shell=bash
# Sourced by the real-display tests after `set -euo pipefail`, with `work` the test's folder and
# `here` this folder: an X server of their own (Xvfb, the xcb platform) with the accessibility bus on,
# `fail`, the clean-up of every process started through `pids`, and `click` on a control found as a
# screen reader finds it. The caller runs under a session bus of its own (dbus-run-session).
fail() { echo "FAIL: $*"; exit 1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

click() {
    local point
    point=$("$here/accessible.py" point "$1") || fail "no control '$1' on the screen"
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}

# The X server tells its display number once it takes connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
read -r -t 60 number < "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
