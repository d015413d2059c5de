# shellcheck shell=bash
# Sourced first by the real-display tests, after `set -euo pipefail` and with `here` this folder: the
# test runs again under a session bus and a runtime folder of its own (where the accessibility bus
# puts its socket, so tests running side by side never share one), on an X server of its own (Xvfb,
# the xcb platform) with the accessibility bus on. It gives `fail`, the clean-up of every process
# started through `pids`, and `click` on a control found as a screen reader finds it.
if [ -z "${KAVELIN_TEST_SESSION:-}" ]; then
    exec env KAVELIN_TEST_SESSION=1 XDG_RUNTIME_DIR="$(mktemp -d)" dbus-run-session -- "$0" "$@"
fi
fail() { echo "FAIL: $*"; exit 1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$XDG_RUNTIME_DIR"' EXIT

click() {
    local point
    point=$("$here/accessible.py" point "$1") || fail "no control '$1' on the screen"
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}

# The X server tells its display number once it takes connections.
mkfifo "$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3> "$XDG_RUNTIME_DIR/display" 2> "$XDG_RUNTIME_DIR/xvfb.log" &
pids+=($!)
read -r -t 60 number < "$XDG_RUNTIME_DIR/display" || fail "Xvfb did not start: $(cat "$XDG_RUNTIME_DIR/xvfb.log")"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
