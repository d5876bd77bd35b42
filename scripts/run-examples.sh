#!/usr/bin/env bash
# Builds the program and runs the batch calculation of every shipped example position.
# The examples are copied to build/examples/ first; their print lists (*.OLI) and the PDFs of
# them are written there, those of the connection jobs (examples/connection/*.job) beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
cmake --build build -j "$(nproc)" --target stegblech stegblech-pdf stegblech-connection
out=build/examples
rm -rf "$out"; mkdir -p "$out/temp" "$out/dram"
cp -r examples/. "$out/"
export EXEC="$root/data/exec" DATA="$root/data" DRAM="$root/$out/dram" TEMP="$root/$out/temp"
export STEGBLECH_PRIVATE_DATAPATH="$root/$out/dram"
status=0
# Each example folder holds one position P001 with File-Id 1 and the variant in VARIANT; the
# program runs in that folder, as the environment starts it in the project folder.
for dir in "$out"/*/; do
  [ -e "$dir/VARIANT" ] || continue
  variant=$(cat "$dir/VARIANT")
  echo "== $(basename "$dir"): variant $variant"
  rc=0
  (cd "$dir" && STEGBLECH_APPLICATION=$variant "$root/build/stegblech" P001 0 1 1 -refresh) || rc=$?
  # The batch run ends with code 1 after writing the print list.
  if [ "$rc" -ne 1 ]; then echo "   ended with code $rc"; status=1; fi
  # The print list rendered as PDF beside it.
  if [ -e "$dir/P001_01.OLI" ]; then "$root/build/stegblech-pdf" "$dir/P001_01.OLI" || status=1; fi
  ls "$dir" | sed 's/^/   /'
done
# The connection jobs: the connection program writes the print list and its PDF beside each job.
for job in "$out"/connection/*.job; do
  [ -e "$job" ] || continue
  echo "== connection/$(basename "$job")"
  rc=0
  "$root/build/stegblech-connection" "$job" -refresh || rc=$?
  if [ "$rc" -ne 1 ]; then echo "   ended with code $rc"; status=1; fi
  (cd "$(dirname "$job")" && ls "$(basename "${job%.job}")".*) | sed 's/^/   /'
done
exit $status
