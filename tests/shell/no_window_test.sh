#!/usr/bin/env bash
# The batch program needs no display: it links no window or X library (SDL is loaded by the
# interactive start only), and the batch run of
# examples/163 writes its print list with DISPLAY unset.  The interactive start without a display
# says so on standard error and ends with a non-zero code.
# Usage: no_window_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
if ldd "$program" | grep -Ei 'sdl|libx11|libxcb|wayland'; then
  echo "FAIL: the program links a window library"; exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source"/examples/163/P001_01.INP "$source"/examples/163/P001_01.TXT "$work"/
cd "$work"
run() { env -u DISPLAY -u WAYLAND_DISPLAY STEGBLECH_APPLICATION=163 EXEC="$source/data/exec" DATA="$source/data" \
          TEMP="$work" STEGBLECH_PRIVATE_DATAPATH="$work" "$program" "$@"; }
code=0
run P001 0 1 1 -refresh 2>"$work/err" || code=$?
[ "$code" -eq 1 ] && [ -s P001_01.OLI ] || { echo "FAIL: batch run code $code"; cat "$work/err"; exit 1; }
code=0
ASAN_OPTIONS=detect_leaks=0 run P001 0 1 1 2>"$work/err" || code=$?
[ "$code" -ne 0 ] || { echo "FAIL: the interactive start without a display ended with code 0"; exit 1; }
grep -q "kein Fenster" "$work/err" || { echo "FAIL: no reason on standard error:"; cat "$work/err"; exit 1; }
echo "batch run without display; interactive start without display refused: $(cat "$work/err")"
