#!/usr/bin/env bash
# Builds the sweep and runs it: generated positions of 160, 162 and 163 checked against the
# relations of tests/sweep/sweep_relations.cpp, in one process per processor (each its own seed).
#
#   bash scripts/sweep.sh [--minutes N] [--seed S] [--count N]
#
# --minutes N runs for N minutes (default 5), --count N runs N cases per process instead; --seed S
# gives the first process seed S, the next S+1 and so on (default: the current time).  Every
# case that breaks a relation is written into sweep-out/ (position file, its print list and that
# of the changed position, and a .txt naming the relations); a position moved from there into
# tests/sweep/regressions/ is replayed by every test run.  Exit code 1 when a relation broke.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=5
count=""
seed=$(date +%s)
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: bash scripts/sweep.sh [--minutes N] [--seed S] [--count N]" >&2; exit 2 ;;
  esac
done
if [ ! -e build/build.ninja ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
fi
cmake --build build -j "${JOBS:-$(nproc)}" --target stegblech_sweep
mkdir -p sweep-out
jobs=${JOBS:-$(nproc)}
pids=()
for ((k = 0; k < jobs; k++)); do
  if [ -n "$count" ]; then
    build/stegblech_sweep --seed $((seed + k)) --count "$count" --out sweep-out >"sweep-out/run-$((seed + k)).log" &
  else
    build/stegblech_sweep --seed $((seed + k)) --minutes "$minutes" --out sweep-out >"sweep-out/run-$((seed + k)).log" &
  fi
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for ((k = 0; k < jobs; k++)); do tail -n 1 "sweep-out/run-$((seed + k)).log"; done
[ $status -eq 0 ] || echo "relations broke: see sweep-out/*.txt and sweep-out/run-*.log"
exit $status
