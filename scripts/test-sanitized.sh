#!/usr/bin/env bash
# test-sanitized.sh: builds everything in build-sanitize/ in Debug (asserts on) under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test there; the tests that start the programs start these builds.
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1 keeps the sanitized tests quick enough to run on every change, and line tables alone (-g1) the build: reports
# still name the file and line. The asserts stay on without NDEBUG.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DSLIDEWOOD_SANITIZE=ON -DSLIDEWOOD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$(nproc)"
# Any report stops the program with an abort, so the test, or the test that started the program, fails; leaks
# are reported when a program ends.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
