#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (with AddressSanitizer and
# UBSan) and fuzzes each for a bounded time, starting from the seeds its writers produce and the
# inputs kept in tests/fuzz/regressions/<target>/.  Usage: scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
bash scripts/install-deps.sh clang libclang-rt-14-dev
dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
      -DCMAKE_CXX_COMPILER=clang++ -DSTEGBLECH_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
status=0
for target in "$dir"/*_fuzz; do
  name=$(basename "$target")
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus" "$dir/crashes/$name"
  STEGBLECH_FUZZ_SEEDS="$corpus" "$target"
  [ -d "tests/fuzz/regressions/$name" ] && cp tests/fuzz/regressions/"$name"/* "$corpus"/ 2>/dev/null || true
  log="$dir/$name.log"
  if "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
       -artifact_prefix="$dir/crashes/$name/" >"$log" 2>&1; then
    echo "$name: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -1 | awk '{print $1, $2, $3, $4}')"
  else
    echo "$name: FAILED"; tail -40 "$log"; status=1
  fi
done
exit $status
