#!/usr/bin/env bash
# Measures the window's scene loads of the front end: load_frames.sh [GAME] [game options...]
# Starts the game in a window on a private Xvfb display with --frame-log, lets the splash give way to
# the main menu, then clicks PLAY (the mode selection), its back button (the main menu) and PLAY
# again, each after 5 s, and prints for each click the largest gap between the frames shown and the
# largest build cost of a frame shown (with the frames before it that showed nothing: the work the
# window did between two presents, its waits left out). A gap with a small build is the screen
# standing still (the mode selection waits half a second before its cards scroll in), not the window
# held up. The frame log is kept in $BD_LOAD_LOG when that is set. Pin it with taskset on a shared
# machine. Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/bridal-duel}
shift || true
source scripts/window_display.sh
log=${BD_LOAD_LOG:-$data/frames.log}
launch=$(now_ms)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --frame-log "$log" --seconds 60 "$@" \
    >"$data/out.txt" 2>&1 &
game_pid=$!
window=$(x search --sync --pid "$game_pid" | head -1)
clicks=()
click() {
    at "$1"
    clicks+=($(($(now_ms) - launch)))
    x mousemove --window "$window" "$2" "$3" click 1
}
click 10 270 580  # PLAY on the main menu
click 15 50 50    # the mode selection's back button
click 20 270 580  # PLAY again
at 25
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
for c in "${clicks[@]}"; do
    awk -v c="$c" '$1 >= c - 300 && $1 <= c + 4000 { if (n++) { g = $1 - last; if (g > gap) { gap = g; at = $1 } }
        last = $1; if ($2 > build) build = $2 }
        END { printf "click at %.1f s: largest gap %.1f ms (frame at %.0f ms), largest build %.1f ms\n",
              c / 1000, gap, at, build }' "$log"
done
