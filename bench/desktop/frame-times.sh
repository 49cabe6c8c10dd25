#!/usr/bin/env bash
# frame-times.sh: times the `slidewood` program: start-up to the first frame, and frames while the largest
# board is played, headless at two screen sizes and, when Xvfb is there, in a window with vsync.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=build/bin/slidewood
script=bench/desktop/largest-board.txt
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {
    local name=$1
    shift
    rm -rf "$data/d"
    echo "== $name"
    "$@" --data "$data/d" --level 120 --seed 2 --script "$script" --frames 2150 --stats
}
run "headless 540x960" "$program" --headless
run "headless 1080x1920" "$program" --headless --size 1080x1920
if command -v xvfb-run >/dev/null; then
    SDL_AUDIODRIVER=dummy run "window 540x960 (Xvfb)" xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
