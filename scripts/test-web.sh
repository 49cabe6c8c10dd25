#!/usr/bin/env bash
# test-web.sh: builds the game's page (scripts/build-web.sh --no-serve) and runs the browser test
# (tests/web/browser-test.js) in Debian's chromium, headless, with puppeteer-core from the npm registry. Needs
# build/bin/slidewood-sim, which reads the store the page saved (scripts/build.sh builds it). `--shots DIR` keeps
# the test's screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh --no-serve

# The test's one package, at the version its lock file names; it drives the installed chromium and never
# downloads a browser of its own.
modules=build-web/npm
if ! cmp -s tests/web/package-lock.json "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
    rm -rf "$modules" && mkdir -p "$modules"
    cp tests/web/package.json tests/web/package-lock.json "$modules/"
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
node tests/web/browser-test.js --page build-web --sim build/bin/slidewood-sim "$@"
