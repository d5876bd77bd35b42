#!/usr/bin/env bash
# A number beyond its field's range in the real window under Xvfb, for a copy of the example of
# the variant given: 160, register 1, E = 2100000 N/mm² typed into "E-Modul" (210000.0, a zero too
# many); 162, register 2, e_y = 900 mm typed into "Exzentrizität" (0.0; the wheel's eccentricity is
# at most 500 mm, the bound of every rail dimension), then F_z = -50 kN into the wheel load (110.0;
# it was once taken as 50 kN and saved).  Each brings the hint that names the range
# of its field - the range the reader of the input file holds the value to as well - and is not
# taken: ending with saving writes the file as it was.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_field_range_test.sh <stegblech> <source dir> <variant>
set -euo pipefail
program=$1
source=$2
variant=$3
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
copy_example "$variant"
start_xvfb

cd "$work"
start_main_sheet "$variant" "$work" "$work"

case "$variant" in
  160) field=(226 146); typed=2100000; hint="höchstens 300000 N/mm²" ;;
  162) click 110 39  # the register "Ermüdung"
       field=(348 168); typed=900; hint="Betrag darf höchstens 500 mm" ;;
  *) echo "FAIL: no case for variant $variant"; exit 1 ;;
esac
click "${field[0]}" "${field[1]}"
type_out_of_range "$typed" "$hint"
if [ "$variant" = 162 ]; then
  # the wheel load F_z (110.0 kN), one row above: -50 typed is refused with the range of every
  # load, never taken as its amount 50
  click 348 146
  type_out_of_range -50 "zwischen 0 und 1000000 kN"
fi

# End with saving: the toolbar's end button, then the end dialog's default answer.
click $((1280 - 428 + 380 + 20)) 27
act xdotool mousemove --window "$window" 600 600
save_at_end_dialog
cmp -s "$source/examples/$variant/P001_01.INP" "$work/P001_01.INP" || {
  echo "FAIL: a refused value changed the saved file:"; diff -a "$source/examples/$variant/P001_01.INP" "$work/P001_01.INP"; exit 1; }
echo "$variant: $typed refused with the hint '$hint', the file saved as it was"
