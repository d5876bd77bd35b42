#!/usr/bin/env bash
# An older position file of 160 with a stainless girder (1.4462, row 30 of the grade list, with
# the row's older values 450/650 N/mm² and E = 210000), opened in the real window under Xvfb.  A
# box says at once that the position is not computed (the screenshot equals the frame the program
# drew, kept as stainless_box.ppm); acknowledged, the main sheet shows; ending with saving brings
# the box "Eingabe gespeichert" with the same reason and writes the file with the grade kept,
# completed from the row (460/640 N/mm², E = 200000, G = 76923.08), every other line as read.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_stainless_test.sh <stegblech> <source dir> [folder for the box's frame]
set -euo pipefail
program=$1
source=$2
keep=${3:-}
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example 160
older=' 30 0 0.000000 0.000000 1.000000 210000.000000 0.300000 80769.230769 1.200000 450.000000 650.000000 450.000000 650.000000 450.000000 650.000000'
completed=' 30 0 0.000000 0.000000 1.000000 200000.000000 0.300000 76923.076923 1.200000 460.000000 640.000000 0.000000 0.000000 0.000000 0.000000'
# the window gives every plate of the girder (stiffeners, the rail's material) the girder's steel:
# each line of the example that holds the girder's S355 holds the completed 1.4462 in the saved
# file, whose row has one range only (t <= 75 mm; the other pairs 0)
girder=$(sed -n 8p "$source/examples/160/P001_01.INP")
sed -i "8s/.*/$older/" "$work/P001_01.INP"
sed "s/^$girder\$/$completed/" "$source/examples/160/P001_01.INP" > "$work/expected.INP"
start_xvfb

cd "$work"
ASAN_OPTIONS=detect_leaks=0 STEGBLECH_IDLE_FILE="$work/idle" STEGBLECH_SCREEN_DUMP="$work/screen.ppm" \
  STEGBLECH_APPLICATION=160 STEGBLECH_SCALE=1 EXEC="$source/data/exec" DATA="$source/data" TEMP="$work" \
  STEGBLECH_PRIVATE_DATAPATH="$work" "$program" P001 0 1 1 >"$work/out" 2>&1 &
program_pid=$!
wait_for_window '^Position ' "$program_pid" "$work/out"
wait_for_screen question || { echo "FAIL: no box when the stainless girder is opened"; cat "$work/out"; exit 1; }
wait_for_screen matches "$work/screen.ppm" none >/dev/null || { echo "FAIL: the window does not show the box's frame"; exit 1; }
[ -n "$keep" ] && cp "$work/screen.ppm" "$keep/stainless_box.ppm"
act xdotool key Return
wait_for_screen main-sheet || { echo "FAIL: no main sheet after the box"; cat "$work/out"; exit 1; }

# End with saving: the toolbar's end button, the end dialog's default answer, then the box that
# the saved position cannot be calculated.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
wait_for_screen dialog || { echo "FAIL: no end dialog"; cat "$work/out"; exit 1; }
xdotool key Return
# the file is written before the box opens: the box is the one over the saved position
for _ in $(seq 1200); do cmp -s "$work/expected.INP" "$work/P001_01.INP" && break; sleep 0.05; done
wait_for_screen question || { echo "FAIL: no box after saving"; cat "$work/out"; exit 1; }
[ -n "$keep" ] && cp "$work/screen.ppm" "$keep/stainless_saved.ppm"
xdotool key Return
code=0
wait "$program_pid" || code=$?
program_pid=
[ "$code" -eq 1 ] || { echo "FAIL: exit code $code after saving"; cat "$work/out"; exit 1; }
cmp -s "$work/expected.INP" "$work/P001_01.INP" || {
  echo "FAIL: the saved file is not the one read with the grade's values:"; diff -a "$work/expected.INP" "$work/P001_01.INP"; exit 1; }
echo "1.4462 opened with the box, kept and saved with the row's values"
