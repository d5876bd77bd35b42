#!/usr/bin/env bash
# A number beyond its field's range on a page of the connection program, in the real window under
# Xvfb: the cleats under tying of the verification set, their effective lengths switched to given
# ("Vorgabe der wirksamen Längen", showing the computed Σl_eff,1 = Σl_eff,2 = 430 mm), and 20000
# typed for Σl_eff,1 - 20 m, beyond the 10000 mm that the job's reader holds a length to.  The hint
# names the range and the value is not taken: ending with saving writes the T-stub with its
# lengths given as 430 mm, a job that opens again.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_connection_range_test.sh <stegblech-connection> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

make_work_folder
cp "$source/verification/en1993-1-8_sbe-msb05_we4.4-cleat-tying/joint.job" "$work/cleat.job"
start_xvfb

start_connection_job cleat.job

# "Vorgabe der wirksamen Längen" at (45, 282); then Σl_eff,1 (430.0 mm) at (250, 305)
click 45 282
click 250 305
type_out_of_range 20000 "zwischen 0 und 10000 mm"

# End with saving.
end_connection_with_saving
# the one change: the T-stub's switch of given lengths; Σl_eff,1 and Σl_eff,2 stay 430 mm
changed=$(diff "$source/verification/en1993-1-8_sbe-msb05_we4.4-cleat-tying/joint.job" "$work/cleat.job" || true)
[ "$changed" = "$(printf '64c64\n<  0 0 0\n---\n>  1 0 0')" ] || { echo "FAIL: the saved job changed otherwise:"; echo "$changed"; exit 1; }
grep -q '^ 430.000000 430.000000 ' "$work/cleat.job" || { echo "FAIL: Σl_eff,1 is not 430 mm in the saved job"; exit 1; }
echo "20000 mm refused for the given Σl_eff,1 with the hint naming the range; the job saved with 430 mm"
