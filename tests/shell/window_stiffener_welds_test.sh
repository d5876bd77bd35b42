#!/usr/bin/env bash
# The throats of 162's transverse stiffener welds typed on the page are kept, saved and computed,
# in the real window under Xvfb for a copy of examples/162 written as the page of earlier versions
# saved it: both throats 0 (the page offered no field and set them to 0; the calculation then
# took the stiffener as a bare plate, l = t_st, and the better category of EN 1993-1-9 Table 8.4
# detail 7).  On register 1, 6 typed into "a_st,f am Flansch" and 4 into "a_st,w am Steg", each
# field left; ending with saving writes the file as read but for those two numbers, and the list
# names both throats and ends with the verdict of a computed position.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_stiffener_welds_test.sh <stegblech> <source dir>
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

# register 1, right column: "Aussparung c_st,q" at y = 395, its note, "an den Steifen", then
# "Schweißnahtdicke a_st,f ... am Flansch" at y = 461 and "a_st,w ... am Steg" at y = 483
type_into 966 483 4
type_into 966 461 6

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
sed -e 's/^ 30.000000 5.000000 5.000000 6000.000000 1$/ 30.000000 4.000000 6.000000 6000.000000 1/' \
  "$source/examples/162/P001_01.INP" > "$work/expected.INP"
cmp -s "$work/expected.INP" "$work/P001_01.INP" || {
  echo "FAIL: the saved file differs beyond the two throats typed:"
  diff -a "$work/expected.INP" "$work/P001_01.INP"; exit 1; }
LC_ALL=C grep -a -q 'Schwei.nahtdicken a.\\st,qw.r = 4.0 mm, a.\\st,qf.r = 6.0 mm' "$work/P001_01.OLI" || {
  echo "FAIL: the list does not name the throats typed"; exit 1; }
LC_ALL=C grep -a -q 'Nachweis erbracht' "$work/P001_01.OLI" || {
  echo "FAIL: the position with its throats given was not computed"; exit 1; }
echo "throats a_st,f = 6 and a_st,w = 4 mm typed: kept, saved and named in the list"
