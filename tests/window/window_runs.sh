#!/usr/bin/env bash
# window_runs.sh CASE GAME ASSETS: runs the game the way a player without a script would and checks
# what it leaves behind.
#   no-display  no DISPLAY or WAYLAND_DISPLAY: it plays headless, writes ./storyboard, says how to run
#               the headless player, exits 0
#   storyboard  --headless with --screenshot-every: the first frame, then one PNG per interval, in the named folder
#   bad-folder  a storyboard folder that cannot be made: exit 1 with the folder in the message
#   dummy       SDL's dummy video driver: the window plays for --seconds and closes with status 0
#   frame-log   the same with --frame-log: a line of three numbers per frame shown, in time order; a
#               log that cannot be written: exit 1 with the file in the message, no window
set -euo pipefail
case_name=$1 game=$2 assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
run() { "$game" --assets "$assets" --data-dir "$work/data" "$@"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

case $case_name in
no-display)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --assets "$assets" \
        --data-dir "$work/data" --seconds 1)
    echo "$out"
    grep -q -- "--headless --script" <<<"$out" || fail "no word on the headless player"
    grep -q "storyboard" <<<"$out" || fail "the storyboard folder is not named"
    [ -f storyboard/frame_0001.png ] && [ -f storyboard/frame_0030.png ] || fail "no storyboard: $(ls -R)"
    ;;
storyboard)
    run --headless --seconds 1 --screenshot-every 0.25 shots
    [ "$(ls shots | wc -l)" -eq 5 ] || fail "expected 5 screenshots (the first frame, then every 0.25 s), found: $(ls shots)"
    ;;
bad-folder)
    touch file
    set +e
    err=$(run --headless --seconds 1 --screenshot-every 0.5 file/shots 2>&1)
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "status $status"
    grep -q "file/shots" <<<"$err" || fail "the message does not name the folder: $err"
    ;;
dummy)
    SDL_VIDEODRIVER=dummy run --seconds 0.3
    ;;
frame-log)
    SDL_VIDEODRIVER=dummy run --seconds 0.5 --frame-log frames.txt
    [ "$(wc -l <frames.txt)" -ge 1 ] || fail "no frame in the log"
    awk 'NF != 3 || $1 < last || $2 < 0 || $3 < 0 { print "line " NR ": " $0; bad = 1 } { last = $1 }
         END { exit bad }' frames.txt || fail "the log is not a time-ordered list of three numbers"
    set +e
    err=$(SDL_VIDEODRIVER=dummy run --seconds 0.5 --frame-log no/such/folder/frames.txt 2>&1)
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "status $status for a log that cannot be written"
    grep -q "no/such/folder/frames.txt" <<<"$err" || fail "the message does not name the log: $err"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
