#!/usr/bin/env bash
# The batch program needs no display: it links no window or X library (SDL is loaded by the
# interactive start only, in the program's dynamically linked twin where the program itself is
# linked statically), and the batch run of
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
# A program linked statically (no shared library to map at a batch start) cannot load the window
# module: its interactive start hands over to stegblech-interactive beside it.  Without that file
# the start names it and ends with code 2, the position's input file as it was.
if ! ldd "$program" >/dev/null 2>&1; then
  mkdir "$work/alone"
  cp "$program" "$work/alone/stegblech"
  before=$(cksum < P001_01.INP)
  code=0
  env -u DISPLAY STEGBLECH_APPLICATION=163 EXEC="$source/data/exec" DATA="$source/data" TEMP="$work" \
    STEGBLECH_PRIVATE_DATAPATH="$work" "$work/alone/stegblech" P001 0 1 1 2>"$work/err" || code=$?
  [ "$code" -eq 2 ] || { echo "FAIL: the interactive start without its twin ended with code $code"; exit 1; }
  grep -q "kein Fenster: $work/alone/stegblech-interactive nicht gestartet (nicht vorhanden)" "$work/err" ||
    { echo "FAIL: the missing twin is not named:"; cat "$work/err"; exit 1; }
  [ "$(cksum < P001_01.INP)" = "$before" ] || { echo "FAIL: the input file changed"; exit 1; }
  echo "static program without its interactive twin: $(cat "$work/err")"
fi
