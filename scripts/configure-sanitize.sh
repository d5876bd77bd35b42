#!/usr/bin/env bash
# Configures the one clang build with AddressSanitizer, UBSan and libFuzzer's coverage
# instrumentation that serves both the sanitizer test run (scripts/test.sh --sanitize) and the
# fuzzing (scripts/fuzz.sh), so the library is compiled once for both.  Usage: configure-sanitize.sh <dir>
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
      -DCMAKE_CXX_COMPILER=clang++-19 -DSTEGBLECH_SANITIZE=ON -DSTEGBLECH_FUZZ=ON -DSTEGBLECH_BENCH=OFF >/dev/null
