#!/usr/bin/env bash
# window_focus.sh GAME ASSETS: the window on a virtual display (Xvfb) losing and regaining the input
# focus is the application's pause and resume: the ad manager of the ad sample scene logs both, and
# the first resume after its SDK is up shows the app-open ad that it loaded.
set -euo pipefail
game=$1 assets=$2
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; echo "--- game output:" >&2; cat "$work/out" >&2 || true; exit 1; }

Xvfb -displayfd 3 -screen 0 600x1000x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER  # the X11 window itself, also when the test run asks for the dummy driver

# On a real display SDL loads the X11 and D-Bus libraries, which keep allocations until exit; a
# sanitizer build's leak check would report them as the game's.
# The waits follow the game's log, not the clock: a loaded machine or a sanitizer build runs the
# frames slower than real time.
wait_for() {  # wait_for TEXT SECONDS
    for _ in $(seq $(($2 * 10))); do
        grep -qF "$1" "$work/out" && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" SDL_AUDIODRIVER=dummy "$game" --assets "$assets" --data-dir "$work/data" --scene Samples/AdSample --seconds 120 \
    >"$work/out" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --name "Bridal Duel" | head -1) || fail "no window"
root=$(xwininfo -root | awk '/Window id/ {print $4}')
# The ad manager starts its SDK 3 s after the scene and loads an app-open ad with the other formats.
wait_for "Rewarded ad loaded" 60 || fail "the ad manager did not start"
xdotool windowfocus "$window"
sleep 0.5
xdotool windowfocus "$root"
wait_for "Application Pause Status = True" 20 || fail "no pause when the focus left"
xdotool windowfocus "$window"
wait_for "Application Pause Status = False" 20 || fail "no resume when the focus came back"
wait_for "APPOPEN Ad Impression event submitted 2" 20 || fail "no app-open ad on the resume"
kill -TERM "$game_pid"  # the window closes as if the player closed it
wait "$game_pid" || fail "the game exited with status $?"
