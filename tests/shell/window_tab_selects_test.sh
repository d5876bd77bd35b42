#!/usr/bin/env bash
# Tab into a number field in the real window under Xvfb, for a copy of examples/160: a click on
# "Stegdicke" t_w (12.0 mm) on register 1, Tab to the upper flange's width b_f (400.0 mm), 450
# typed and Return.  The field reached by Tab shows its whole text selected (white on dark blue),
# so that 450 replaces 400.0: the saved file holds b_f = 450 for both flanges (the simple form
# of the girder), not 400.045 as an editor with the caret after "400.0" made it, and t_w as it was.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_tab_selects_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example 160
start_xvfb

cd "$work"
start_main_sheet 160 "$work" "$work"

click 284 395
act xdotool key Tab
# the flange width's editor opened with "400.0" selected, white on dark blue: the band's top left
# pixel at (259, 409), above the digits
wait_for_screen pixel 259 409 0 0 128 || {
  echo "FAIL: the field reached by Tab does not show its text selected"
  cp "$work/shot.xwd" /tmp/window_tab_selects_last.xwd 2>/dev/null || true
  exit 1; }
act xdotool type --delay 20 450
act xdotool key Return
act xdotool key Escape

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
grep -q ' 1550.000000 12.000000 450.000000 25.000000 450.000000 25.000000 ' "$work/P001_01.INP" || {
  echo "FAIL: b_f = 450 typed over the selected 400.0 was not saved as 450:"; grep -n ' 1550.000000 ' "$work/P001_01.INP"; exit 1; }
changed=$(diff "$source/examples/160/P001_01.INP" "$work/P001_01.INP" | grep -c '^>' || true)
[ "$changed" -eq 1 ] || { echo "FAIL: more than the girder line changed:"; diff "$source/examples/160/P001_01.INP" "$work/P001_01.INP"; exit 1; }
echo "the flange width reached by Tab was typed over: b_f = 450 mm saved"
