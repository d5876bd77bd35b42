#!/usr/bin/env bash
# Escape in a number field that Return has just opened gives the field its value back and leaves
# it without the field's check: for a copy of examples/162 whose stiffener weld throats are both
# 0 (as the page of earlier versions saved them; 0 lies outside the throat's range), 6 is typed
# into "a_st,f am Flansch", Return opens "a_st,w am Steg" and Escape leaves it untouched.  No
# hint may come up for the 0 nobody typed (a modal hint took the next click and keys, and the
# value typed then was lost); the click into a_st,w, 4 typed and Return must store it, and saving
# writes both throats.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_escape_after_return_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example_162_without_stiffener_welds
start_xvfb

cd "$work"
start_main_sheet 162 "$work" "$work"

# register 1, right column: "a_st,f ... am Flansch" at y = 461, then "a_st,w ... am Steg" at
# y = 483 (opened by Return and left by Escape), then "Abstand der Quersteifen a"
type_into 966 461 6
if grep -q 'bleibt' "$work/out"; then
  echo "FAIL: Escape in the untouched field brought up its range hint:"; cat "$work/out"; exit 1
fi
type_into 966 483 4

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
sed -e 's/^ 30.000000 5.000000 5.000000 6000.000000 1$/ 30.000000 4.000000 6.000000 6000.000000 1/' \
  "$source/examples/162/P001_01.INP" > "$work/expected.INP"
cmp -s "$work/expected.INP" "$work/P001_01.INP" || {
  echo "FAIL: the saved file does not hold the two throats typed:"
  diff -a "$work/expected.INP" "$work/P001_01.INP"; exit 1; }
if grep -q 'bleibt' "$work/out"; then
  echo "FAIL: a range hint came up:"; cat "$work/out"; exit 1
fi
echo "a_st,f = 6 typed, Return, Escape in a_st,w, then a_st,w = 4 typed: both kept and saved"
