#!/usr/bin/env bash
# A profile name that the catalogue lacks, typed in the real window under Xvfb for a copy of
# examples/162: HE999A typed over "HE400A" in "Profilname" on register 1 and the field left.
# The message says that the catalogue lacks it and that HE400A stays; the girder keeps HE 400 A:
# ending with saving writes the file as it was read (the name HE400A, the girder line with
# h = 390, t_w = 11, b = 300, t_f = 19, r = 27 mm), never a girder of zero dimensions named "???".
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_unknown_profile_test.sh <stegblech> <source dir>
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

# "Profilname" (HE400A) at (230, 398): the name replaced by HE999A; Return moves on to the next
# field, Escape leaves that one, and the page takes the name.
click 230 398
act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
act xdotool type --delay 20 HE999A
act xdotool key Return
act xdotool key Escape
wait_for_screen question || { echo "FAIL: no message for the profile HE999A"; cat "$work/out"; exit 1; }
act xdotool key Return

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
grep -q '^ 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 ' "$work/P001_01.INP" || {
  echo "FAIL: the girder HE 400 A was not kept:"; sed -n 20,30p "$work/P001_01.INP"; exit 1; }
cmp -s "$source/examples/162/P001_01.INP" "$work/P001_01.INP" || {
  echo "FAIL: the saved file differs from the one read:"; diff -a "$source/examples/162/P001_01.INP" "$work/P001_01.INP"; exit 1; }
echo "HE999A refused with the message, the girder HE 400 A kept and saved"
