#!/usr/bin/env bash
# frame-times.sh: times the `slidewood` program: start-up to the first frame, and frames while the largest
# board is played, headless at two screen sizes and, when Xvfb is there, in a window with vsync. With --offline
# the game has no network meanwhile: the connectivity check's look-ups of the clock's hosts fail (a new check
# every 15 s) and the remote settings' address never answers; each run then also tells how many look-ups failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=build/bin/slidewood
script=bench/desktop/largest-board.txt
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
offline=false
[[ "${1:-}" == --offline ]] && offline=true
# Names that do not resolve without a network, and an address of a network reserved for documentation, where
# nothing answers.
settings='{"remoteSettingsUrl": "http://192.0.2.1/remote.json",
  "clock": {"hosts": ["https://www.wikipedia.org", "https://www.debian.org", "https://no-such-host.invalid",
                      "https://www.kernel.org", "https://www.gnu.org"]}}'
run() {
    local name=$1
    shift
    rm -rf "$data/d"
    mkdir -p "$data/d"
    if $offline; then echo "$settings" >"$data/d/settings.json"; fi
    echo "== $name"
    "$@" --data "$data/d" --level 120 --seed 2 --script "$script" --frames 2150 --stats 2>"$data/log" ||
        { cat "$data/log" >&2; return 1; }
    if $offline; then echo "failed_lookups $(grep -c 'HAhahahahah' "$data/log" || true)"; fi
}
run "headless 540x960" "$program" --headless
run "headless 1080x1920" "$program" --headless --size 1080x1920
if command -v xvfb-run >/dev/null; then
    SDL_AUDIODRIVER=dummy run "window 540x960 (Xvfb)" xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
