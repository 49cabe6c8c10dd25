#!/usr/bin/env bash
# build-web.sh: installs what is missing, builds the game for the browser into build-web/ (slidewood.html with its
# .js, .wasm and .data) and serves it on 127.0.0.1 with Python's http.server; with --no-serve it only builds.
#
#   bash scripts/build-web.sh [--no-serve] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

serve=true
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --no-serve) serve=false; shift ;;
        --port) port="$2"; shift 2 ;;
        *) echo "usage: $0 [--no-serve] [--port N]" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh --web
bash scripts/build-web-libs.sh

# The link step runs emscripten's JavaScript tools, which find their modules (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
prefix="$PWD/build-web/third_party/prefix"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$prefix" \
    "-DCMAKE_FIND_ROOT_PATH=$prefix" >/dev/null
cmake --build build-web -j "$(nproc)"

$serve || exit 0
echo "Slidewood is served at http://127.0.0.1:$port/slidewood.html (Ctrl-C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
