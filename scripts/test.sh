#!/usr/bin/env bash
# test.sh: installs what is missing, builds, checks the layering of the folders, and runs every test; then
# builds the game's page and tests it in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/check-layering.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/test-web.sh
