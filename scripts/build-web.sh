#!/usr/bin/env bash
# build-web.sh: installs what is missing and builds the game's libraries for the browser into build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --web
bash scripts/build-web-libs.sh

# The link step runs emscripten's JavaScript tools, which find their modules (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
prefix="$PWD/build-web/third_party/prefix"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$prefix" \
    "-DCMAKE_FIND_ROOT_PATH=$prefix" >/dev/null
cmake --build build-web -j "$(nproc)"
