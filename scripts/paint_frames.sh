#!/usr/bin/env bash
# Measures the window's frame rate while a brush paints: paint_frames.sh [GAME] [game options...]
# Starts the play scene in a window on a private Xvfb display with --frame-log, switches to the
# makeup mode, opens the blush brush and a swatch, then drags the brush onto the face and across it
# for $BD_PAINT_SECONDS seconds (default 3.3; the pointer moves every $BD_PAINT_STEP seconds, default
# 0.008, as a mouse reports) and
# prints the gaps between the frames shown during the stroke: median, 99th percentile, largest, and
# how many are over 34 ms, with the frames' build and present costs; then the process's CPU time.
# The frame log is kept in $BD_PAINT_LOG when that is set. Pin it with taskset to measure on a
# shared machine: taskset -c 0-3 scripts/paint_frames.sh. Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/bridal-duel}
shift || true
seconds=${BD_PAINT_SECONDS:-3.3}
source scripts/window_display.sh
log=${BD_PAINT_LOG:-$data/frames.log}
launch=$(now_ms)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --scene GamePlay --frame-log "$log" \
    --seconds 30 "$@" >"$data/out.txt" 2>&1 &
game_pid=$!
window=$(x search --sync --pid "$game_pid" | head -1)
at 3
x mousemove --window "$window" 475 360 click 1  # the makeup mode
at 7.5
x mousemove --window "$window" 67 525 click 1  # the blush brush
at 10.5
x mousemove --window "$window" 507 536 click 1  # a swatch
at 11.5
# Pressed on the brush, onto the face, then to and fro across the cheeks.
moves=(mousemove --window "$window" 452 600 mousedown 1)
step=${BD_PAINT_STEP:-0.008}
steps=$(awk -v s="$seconds" -v d="$step" 'BEGIN { print int(s / d) }')
for ((i = 0; i < steps; i++)); do
    read -r mx my < <(awk -v i="$i" 'BEGIN { p = (i % 100) / 50; if (p > 1) p = 2 - p;
        printf "%d %d\n", 200 + 260 * p, 525 + 30 * sin(i / 15) }')
    moves+=(mousemove --window "$window" "$mx" "$my" sleep "$step")
done
start=$(($(now_ms) - launch))
x "${moves[@]}"
end=$(($(now_ms) - launch))
# $BD_PAINT_SHOT: a PNG of the window before the brush is let go (needs xwd and netpbm).
if [[ -n ${BD_PAINT_SHOT:-} ]]; then
    DISPLAY=$display xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$BD_PAINT_SHOT"
fi
x mouseup 1
ticks=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
# The log counts from the game's start, a little after the launch: the stroke's last 0.3 s are left out.
awk -v s="$start" -v e="$((end - 300))" -v ticks="$ticks" -v hz="$(getconf CLK_TCK)" '
    $1 >= s && $1 <= e { if (n > 0) gaps[n] = $1 - last; last = $1; build[n] = $2; shown[n] = $3; n++ }
    function sort(a, m,   i, j, t) { for (i = 1; i < m; i++) for (j = i; j > 0 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
    END {
        m = 0; for (i = 1; i < n; i++) g[m++] = gaps[i]; sort(g, m); sort(build, n); sort(shown, n)
        over = 0; for (i = 0; i < m; i++) if (g[i] > 34) over++
        printf "stroke: %d frames in %.1f s; gap median %.1f ms, p99 %.1f ms, max %.1f ms, %d over 34 ms\n",
            n, (e - s) / 1000, g[int(m / 2)], g[int(m * 0.99)], g[m - 1], over
        printf "build median %.2f ms, max %.2f ms; present median %.2f ms, max %.2f ms\n",
            build[int(n / 2)], build[n - 1], shown[int(n / 2)], shown[n - 1]
        printf "CPU time of the whole run: %.2f s\n", ticks / hz
    }' "$log"
