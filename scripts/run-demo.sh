#!/usr/bin/env bash
# Starts the program on the demo database. Without a display it runs the program under
# Xvfb, saves a screenshot of what a user would see and exits with status 0.
set -euo pipefail
build="${1:-build}"
exe="$build/Talvenor"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$exe"
fi

shot="$build/screenshot.png"
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$exe" &
app_pid=$!
# Wait until the main window is mapped, then give it a moment to paint.
for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Talvenor'; then break; fi
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid" || true
        echo "The program ended before its window appeared." >&2
        exit 1
    fi
    sleep 0.1
done
sleep 2
import -window root "$shot"
echo "No display: ran the program under Xvfb and saved a screenshot of its window to $shot"
