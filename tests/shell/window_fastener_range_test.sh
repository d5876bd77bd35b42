#!/usr/bin/env bash
# A number beyond the range of a field of the fastener block, in the real window under Xvfb: the
# slip-resistant flange splice of the verification set (M22 10.9 with F_p,C = 0: full preload),
# and 17200 typed for the given preload F_p,C - 17200 kN, beyond the 10000 kN that the job's reader
# holds a preload to (0.7 x 1200 N/mm² x 7854 mm² = 6597 kN of an M100 of class 12.9).  The hint
# names the range and the value is not taken; so is -10 typed for the edge distance e_1,1 (50 mm).
# Ending with saving writes the fastener and its distances as they were.
# Skipped (code 77) without Xvfb and its tools.
# Usage: window_fastener_range_test.sh <stegblech-connection> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib

job="$source/verification/en1993-1-8_sbe-ssb05_a-flange-slip/joint.job"
make_work_folder
cp "$job" "$work/splice.job"
start_xvfb

start_connection_job splice.job

# F_p,C (0.0 kN) at (308, 208)
click 308 208
type_out_of_range 17200 "zwischen 0 und 10000 kN"
# the edge distance e_1,1 (50.0 mm) at (353, 540): -10 typed is refused with its range (it was
# once taken as 0, "no edge", which raised plate 1's bearing resistance)
click 353 540
type_out_of_range -10 "zwischen 0 und 10000 mm"

# End with saving.
end_connection_with_saving
# the fastener (F_p,C = 0) as it was; the one change: the switches of the net-section, tension and
# punching checks, which the page sets for a bolt and the verification job leaves off
changed=$(diff "$job" "$work/splice.job" || true)
expected=$(printf '%s\n' '37,38c37,38' \
  '<  0 0.000000 1 0 0 0.000000 0.000000 0 1 0.000000 0.000000 0.000000 0 0' \
  '<  0 1 1 1 0 0 0 50.000000 0.000000 0.000000 0 0.000000 0.000000' '---' \
  '>  0 0.000000 1 0 0 0.000000 0.000000 0 1 0.000000 0.000000 0.000000 0 1' \
  '>  0 1 1 1 1 1 0 50.000000 0.000000 0.000000 0 0.000000 0.000000')
[ "$changed" = "$expected" ] || { echo "FAIL: the saved job changed otherwise:"; echo "$changed"; exit 1; }
echo "17200 kN refused for the given F_p,C with the hint naming the range; the fastener saved as it was"
