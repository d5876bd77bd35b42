#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (with AddressSanitizer and
# UBSan; in build-sanitize, the build of the sanitizer test run, so after it nothing is left to
# compile) and fuzzes every one for a bounded time, starting from seed files that the program's
# own writers make and the inputs kept in tests/fuzz/regressions/<name>/.  The targets run side by side, one per
# processor (JOBS=<n> sets how many).  Usage: scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${JOBS:-$(nproc)}
bash scripts/install-deps.sh clang-19 libclang-rt-19-dev
dir=build-sanitize
bash scripts/configure-sanitize.sh "$dir"
cmake --build "$dir" -j "$jobs" --target fuzz_targets
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"

# Fuzzes one target; its one-line result goes to <dir>/<target>.result, its log to <dir>/<target>.log.
fuzz_one() {
  local target=$1 seconds=$2 dir
  dir=$(dirname "$target")
  local name corpus log
  name=$(basename "$target")
  corpus="$dir/corpus/$name"
  log="$dir/$name.log"
  mkdir -p "$corpus" "$dir/crashes/$name"
  STEGBLECH_FUZZ_SEEDS="$corpus" "$target"
  [ -d "tests/fuzz/regressions/$name" ] && cp tests/fuzz/regressions/"$name"/* "$corpus"/ 2>/dev/null || true
  if "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 \
       -artifact_prefix="$dir/crashes/$name/" >"$log" 2>&1; then
    echo "$name: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -1 | awk '{print $1, $2, $3, $4}')" >"$dir/$name.result"
  else
    echo "$name: FAILED" >"$dir/$name.result"
  fi
}
export -f fuzz_one

targets=()
for target in "$dir"/*_fuzz; do
  [ -f "$target" ] && [ -x "$target" ] && targets+=("$target") && rm -f "$target.result"
done
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1" "$2"' _ {} "$seconds"

status=0
for target in "${targets[@]}"; do
  if [ -f "$target.result" ]; then
    cat "$target.result"
  else
    echo "$(basename "$target"): FAILED (no result)"
  fi
  if ! grep -q -v ': FAILED' "$target.result" 2>/dev/null; then
    tail -40 "$target.log" 2>/dev/null || true
    status=1
  fi
done
exit $status
