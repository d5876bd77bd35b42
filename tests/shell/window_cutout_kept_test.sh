#!/usr/bin/env bash
# A transverse stiffener's cut-out typed below the girder's root radius, in the real window under
# Xvfb for a copy of examples/162 (HE 400 A, r = 27 mm; cut-out 30 mm): 10 typed over "30.0" in
# "Aussparung c_st,q" on register 1 and the field left.  The checks take 27 mm (the stiffener
# cannot reach into the fillet) and the list says so; the page and the saved file keep the 10 mm
# typed (it was saved as 27 mm without a word).  Ending with saving writes the file as read but
# for that one line.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_cutout_kept_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example 162
start_xvfb

cd "$work"
start_main_sheet 162 "$work" "$work"

# "Aussparung c_st,q" (30.0) at (966, 395): 10 typed over it; Return moves on to the next field,
# Escape leaves that one, and the page takes the value.
click 966 395
act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
act xdotool type --delay 20 10
act xdotool key Return
act xdotool key Escape

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
grep -q '^ 10.000000 5.000000 5.000000 6000.000000 1$' "$work/P001_01.INP" || {
  echo "FAIL: the cut-out typed was not kept:"; tail -8 "$work/P001_01.INP"; exit 1; }
# The notch points at the stiffener's cut-out, which the file keeps with the table, lie where the
# checks take the cut-out, 27 mm from the flanges' inner faces (the example's 30 mm put them at
# y = 5.5 + 30 = 35.5 and z = 19 + 30 = 49, 390 - 19 - 30 = 341 mm): y = t_w/2 + r = 5.5 + 27 =
# 32.5 mm (32.500001, the catalogue's radius), z = t_f + r = 46 and h - t_f - r = 344 mm.
sed -e 's/^ 30.000000 5.000000 5.000000 6000.000000 1$/ 10.000000 5.000000 5.000000 6000.000000 1/' \
    -e 's/ \(-\?\)35.500000 / \132.500001 /' -e 's/ 49.000000 80/ 46.000000 80/' -e 's/ 341.000000 80/ 344.000000 80/' \
  "$source/examples/162/P001_01.INP" > "$work/expected.INP"
cmp -s "$work/expected.INP" "$work/P001_01.INP" || {
  echo "FAIL: the saved file differs beyond the cut-out and its notch points:"
  diff -a "$work/expected.INP" "$work/P001_01.INP"; exit 1; }
LC_ALL=C grep -a -q 'gerechnet wird mit c.*st,q.*= 27.0 mm' "$work/P001_01.OLI" || {
  echo "FAIL: the list does not say the cut-out taken"; exit 1; }
echo "cut-out 10 mm typed: kept on saving, computed as 27 mm and said in the list"
