#!/usr/bin/env bash
# Measures the CPU the game's window uses while idle: idle_cpu.sh [GAME] [game options...]
# Starts the game in a window on a private Xvfb display (software OpenGL), clicks the window at
# $BD_IDLE_CLICK ("X Y" in window pixels, e.g. "475 360", the makeup mode button of "GamePlay") 3 s
# in when it is set, lets it settle until $BD_IDLE_SETTLE seconds (default 8: the intro and the mode
# switch are over), then reads the process's CPU time (user + system, /proc/PID/stat) over
# $BD_IDLE_SECONDS seconds (default 10) and prints it as cores. Needs Xvfb (and xdotool for a
# click): apt-get install xvfb xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/bridal-duel}
shift || true
settle=${BD_IDLE_SETTLE:-8} seconds=${BD_IDLE_SECONDS:-10}
source scripts/window_display.sh
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --seconds $((settle + seconds + 5)) "$@" >/dev/null &
game_pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
if [[ -n ${BD_IDLE_CLICK:-} ]]; then
    sleep 3
    read -r x y <<<"$BD_IDLE_CLICK"
    window=$(DISPLAY=$display xdotool search --sync --pid "$game_pid" | head -1)
    DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep $((settle - 3))
else
    sleep "$settle"
fi
start=$(ticks)
sleep "$seconds"
end=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((end - start)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle window: %.3f s of CPU in %d s = %.3f of a core\n", t / hz, s, t / hz / s }'
