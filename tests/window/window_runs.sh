#!/usr/bin/env bash
# window_runs.sh CASE GAME ASSETS: runs the game the way a player without a script would and checks
# what it leaves behind.
#   no-display  no DISPLAY or WAYLAND_DISPLAY: it plays headless, writes ./storyboard, says how to run
#               the headless player, exits 0
#   storyboard  --headless with --screenshot-every: the first frame, then one PNG per interval, in the named folder
#   bad-folder  a storyboard folder that cannot be made: exit 1 with the folder in the message
#   dummy       SDL's dummy video driver: the window plays for --seconds and closes with status 0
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
*)
    fail "unknown case $case_name"
    ;;
esac
