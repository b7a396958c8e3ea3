# Sourced by the window measurements (idle_cpu.sh, paint_frames.sh, load_frames.sh): a private Xvfb
# display in $display, a fresh data folder in $data, and the game ($game_pid, once started) and the
# display ended and the folder removed when the script exits. Needs Xvfb (xdotool for the clicks).
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
finish() {
    if [[ -n ${game_pid:-} ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$data"
}
trap finish EXIT
sleep 1
now_ms() { echo $(($(date +%s%N) / 1000000)); }
launch=$(now_ms)
# at T: sleeps until T seconds after $launch (the game's start, once the caller has set it again).
at() { sleep "$(awk -v t="$1" -v s="$(($(now_ms) - launch))" 'BEGIN { d = t - s / 1000; print (d > 0 ? d : 0) }')"; }
# x ARGS: xdotool on the display.
x() { DISPLAY=$display xdotool "$@"; }
