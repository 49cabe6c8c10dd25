#!/usr/bin/env bash
# loading-times.sh: times the `slidewood` program's loading screen with advertisements that fill at once (no
# latency, every load filled, the local machine answering the connectivity check): the frames and the time from
# the start to the game scene's first frame, at a first start and at a start of a returning player; and what a
# frame costs under the rewarded advertisement's panel against the play screen's frames just before it, headless
# in software drawing.
#   bash bench/desktop/loading-times.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/bin/slidewood}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
settings='{"ads": {"latencySeconds": 0, "fillRate": 1}, "clock": {"hosts": ["https://localhost"]}}'
fresh() {
    rm -rf "$data/d"
    mkdir -p "$data/d"
    echo "$settings" >"$data/d/settings.json"
}
game_of() { awk -v key="$1" '$1 == key { print $2 }' "$data/out"; }
printf 'wait game\nquit\n' >"$data/start.txt"
fresh
"$program" --headless --seed 1 --data "$data/d" --script "$data/start.txt" --stats >"$data/out" 2>/dev/null
echo "first start: game scene at frame $(game_of game_frame) ($(awk -v f="$(game_of game_frame)" 'BEGIN { printf "%.2f", f / 60 }') s at 60 fps), $(game_of game_ms) ms headless"
fresh
"$program" --headless --seed 1 --level 1 --data "$data/d" --script "$data/start.txt" --stats >"$data/out" 2>/dev/null
echo "returning player: game scene at frame $(game_of game_frame), $(game_of game_ms) ms headless"

# In level 1: 3 s of the play screen, then Skip asks for the rewarded advertisement, whose panel counts down 5 s.
printf 'wait game\nwait 1\nwait 3\nclick 207 857\nwait 5.5\nquit\n' >"$data/panel.txt"
fresh
"$program" --headless --seed 1 --level 1 --data "$data/d" --script "$data/panel.txt" --stats \
    --frame-times "$data/frames.txt" >"$data/out" 2>/dev/null
game=$(game_of game_frame)
spread() {
    local label=$1 from=$(($2 + game)) to=$(($3 + game))
    awk -v a="$from" -v b="$to" '!/^#/ && $1 >= a && $1 <= b { print $2 }' "$data/frames.txt" | sort -n |
        awk -v label="$label" '{ v[NR] = $1; sum += $1 }
            END { p = int(NR * 0.99); if (p < 1) p = 1
                  printf "%s: frames %d, mean %.2f ms, median %.2f ms, p99 %.2f ms\n",
                         label, NR, sum / NR, v[int((NR + 1) / 2)], v[p] }'
}
spread "play screen" 70 235
spread "rewarded panel" 250 560
