#!/usr/bin/env bash
# Loads beyond their range in the real window under Xvfb, for a copy of examples/163: a wheel
# load of 60 digits typed into F_z,Ed (150 kN) on register 2 (the field takes 40 characters, 1e39
# kN) and 2000000 kN into F_z,Ed,ser (110 kN).  Each brings the hint that names the range, "0 und
# 1000000 kN", and is not taken: ending with saving writes F_z,Ed = 150 000 N and F_z,Ed,ser =
# 110 000 N as they were, never a load cut to fit its field in the file.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_load_range_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example 163
start_xvfb

cd "$work"
start_main_sheet 163 "$work" "$work"

click 110 39  # the register "Lasteinl."
sixty=1$(printf '0%.0s' $(seq 59))
# F_z,Ed at (352, 158), then Return moves on to F_z,Ed,ser, which takes 2000000 over its
# selected text
click 352 158
act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
act xdotool type --delay 5 "$sixty"
act xdotool key Return
wait_for_screen question || { echo "FAIL: no hint for F_z,Ed of 60 digits"; cat "$work/out"; exit 1; }
act xdotool key Return
act xdotool type --delay 20 2000000
act xdotool key Return
wait_for_screen question || { echo "FAIL: no hint for F_z,Ed,ser = 2000000 kN"; cat "$work/out"; exit 1; }
act xdotool key Return
act xdotool key Escape

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
cmp -s "$source/examples/163/P001_01.INP" "$work/P001_01.INP" || {
  echo "FAIL: a refused load changed the saved file:"; diff -a "$source/examples/163/P001_01.INP" "$work/P001_01.INP"; exit 1; }
echo "F_z,Ed of 60 digits and F_z,Ed,ser = 2000000 kN refused with the hint, the loads saved as they were"
