#!/usr/bin/env bash
# frame-times.sh: times the `slidewood` program: start-up to the first frame, frames while the largest board is
# played and while its row hint plays (and the hint's advertisement shows), headless in software drawing at two
# screen sizes and, when Xvfb is there, in a window. With --offline the game has no network meanwhile: the
# connectivity check's look-ups of the clock's hosts fail (a new check every 15 s) and the remote settings' address
# never answers; each run then also tells how many look-ups failed.
#   bash bench/desktop/frame-times.sh [--offline] [PROGRAM]   (PROGRAM: another build of slidewood, timed alike)
set -euo pipefail
cd "$(dirname "$0")/../.."
offline=false
[[ "${1:-}" == --offline ]] && offline=true && shift
program=${1:-build/bin/slidewood}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Names that do not resolve without a network, and an address of a network reserved for documentation, where
# nothing answers.
settings='{"remoteSettingsUrl": "http://192.0.2.1/remote.json",
  "clock": {"hosts": ["https://www.wikipedia.org", "https://www.debian.org", "https://no-such-host.invalid",
                      "https://www.kernel.org", "https://www.gnu.org"]}}'
run() {
    local name=$1 script=$2
    shift 2
    rm -rf "$data/d"
    mkdir -p "$data/d"
    if $offline; then echo "$settings" >"$data/d/settings.json"; fi
    echo "== $name"
    "$@" --data "$data/d" --level 120 --seed 2 --script "$script" --stats --frame-times "$data/frames.txt" \
        >"$data/out" 2>"$data/log" || { cat "$data/log" >&2; return 1; }
    grep -E '^(startup_ms|game_frame|game_ms|renderer|frame_ms_(mean|p99|max)|intervals_over_20ms) ' "$data/out"
    # Frames are counted from the game scene's first one: the loading screen comes before it.
    game=$(awk '$1 == "game_frame" { print $2 }' "$data/out")
    if $offline; then echo "failed_lookups $(grep -c 'HAhahahahah' "$data/log" || true)"; fi
}
# Mean, 99th percentile, largest and the share over 16.7 ms of the work of frames FROM to TO of the game scene.
spread() {
    local label=$1 from=$(($2 + game)) to=$(($3 + game))
    awk -v a="$from" -v b="$to" '!/^#/ && $1 >= a && $1 <= b { print $2 }' "$data/frames.txt" | sort -n |
        awk -v label="$label" '{ v[NR] = $1; sum += $1; if ($1 > 1000 / 60) over++ }
            END { p = int(NR * 0.99); if (p < 1) p = 1
                  printf "%s: frames %d, mean %.2f ms, p99 %.2f ms, max %.2f ms, over 16.7 ms %.1f %%\n",
                         label, NR, sum / NR, v[p], v[NR], 100 * over / NR }'
}
for size in 540x960 1080x1920; do
    run "headless $size, tiles slid round a square" bench/desktop/largest-board.txt "$program" --headless \
        --size "$size" --frames 2500
    run "headless $size, row hint" bench/desktop/row-hint.txt "$program" --headless --size "$size" --frames 2750
    # The script's timeline from the game scene's first frame: the advertisement shows from frame 73, its Close
    # is clicked at frame 457, and the hint plays its row until about frame 2350.
    spread "  advertisement" 80 370
    spread "  row hint" 470 2350
done
if command -v xvfb-run >/dev/null; then
    SDL_AUDIODRIVER=dummy run "window 540x960 (Xvfb)" bench/desktop/largest-board.txt \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --frames 2500
fi
