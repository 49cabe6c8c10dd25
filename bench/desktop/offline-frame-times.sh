#!/usr/bin/env bash
# offline-frame-times.sh: times the frames of the `slidewood` program while it has no network: the largest board
# is played while the connectivity check's look-ups of the clock's hosts fail (a new check every 15 s) and the
# remote settings' address never answers. Headless, and in a window with vsync when Xvfb is there. Prints the
# frame statistics and how many look-ups failed meanwhile.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=build/bin/slidewood
script=bench/desktop/largest-board.txt
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Names that do not resolve here, and an address of a network reserved for documentation, where nothing answers.
settings='{"remoteSettingsUrl": "http://192.0.2.1/remote.json",
  "clock": {"hosts": ["https://www.wikipedia.org", "https://www.debian.org", "https://no-such-host.invalid",
                      "https://www.kernel.org", "https://www.gnu.org"]}}'
run() {
    local name=$1
    shift
    rm -rf "$data/d"
    mkdir -p "$data/d"
    echo "$settings" >"$data/d/settings.json"
    echo "== $name"
    "$@" --data "$data/d" --level 120 --seed 2 --script "$script" --frames 2150 --stats 2>"$data/log"
    echo "failed_lookups $(grep -c 'HAhahahahah' "$data/log" || true)"
    echo "offline_answers $(grep -c 'isConnecting: False' "$data/log" || true)"
}
run "headless 540x960" "$program" --headless
if command -v xvfb-run >/dev/null; then
    SDL_AUDIODRIVER=dummy run "window 540x960 (Xvfb)" xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
