#!/usr/bin/env bash
# build-clang.sh: compiles and links everything but the benchmarks with clang in build-clang/, so that the tree
# stays portable C++ and does not lean on what only g++ accepts. Unoptimised: only the compiling is checked here.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DSLIDEWOOD_BENCHMARKS=OFF >/dev/null
cmake --build build-clang -j "$(nproc)"
