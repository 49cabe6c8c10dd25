#!/usr/bin/env bash
# test.sh: installs what is missing, checks the format of the C++ files, builds, checks the layering of the
# folders, and runs every test; then runs every test again in a Debug build under the sanitizers, compiles the
# tree with clang, and builds the game's page and tests it in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/build.sh
bash scripts/check-layering.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/test-sanitized.sh
bash scripts/build-clang.sh
bash scripts/test-web.sh
