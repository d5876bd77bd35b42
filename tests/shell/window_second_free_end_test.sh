#!/usr/bin/env bash
# The connection program in the real window under Xvfb: the cleats under tying of the
# verification set as an older program saved them (T-stub geometry 6: no second free end) are
# opened, the second free end e1' = 40 typed on the T-stub's page, and the page then shows what
# the reviewed picture connection_cleat_second_free_end.png holds (made by
# ConnectionSheet.SecondFreeEndTypedOnTheCleat): U_max = 370 / 697.07 = 0.531 with both ends free.
# Ending with saving writes the T-stub as geometry 7 with e1' = 40 and Σl_eff = 430 mm.
# Skipped (code 77) without Xvfb, its tools or Pillow.
# Usage: window_second_free_end_test.sh <stegblech-connection> <source dir>
set -euo pipefail
program=$1
source=$2
source "$(dirname "$0")/xvfb_support.sh"
need_tools Xvfb xdotool xwd
need_python_xlib_pil

make_work_folder
# the job as geometry 6 wrote it: version line 6 and no e1' after the two switches
/usr/bin/python3 - "$source/verification/en1993-1-8_sbe-msb05_we4.4-cleat-tying/joint.job" "$work/cleat.job" <<'PY'
import sys
text = open(sys.argv[1], encoding='latin-1').read()
at = text.index('\n 8\n 7\n 0 0 0\n')
text = text[:at] + '\n 8\n 6\n' + text[at + 7:]
end = text.index(' 0 0 40.000000\n', at)
text = text[:end] + ' 0 0\n' + text[end + 15:]
open(sys.argv[2], 'w', encoding='latin-1').write(text)
PY
start_xvfb

start_connection_job cleat.job
reviewed="$source/tests/shell/expected/connection_cleat_second_free_end.png"

# e1' (0.0 mm) at (251, 607): its editor opened, 40 typed in place of 0.0 and taken with Enter
click 251 607
act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
act xdotool type --delay 20 40
act xdotool key Return
act xdotool key Escape
act xdotool mousemove --window "$window" 1100 900
wait_for_screen region-matches "$reviewed" 0 0 1279 1023 || {
  echo "FAIL: the page after e1' = 40 is not the reviewed picture"
  cp "$work/shot.xwd" /tmp/window_second_free_end_last.xwd 2>/dev/null || true
  cat "$work/out"; exit 1; }

# End with saving.
end_connection_with_saving
grep -q '^ 430.000000 430.000000 40.000000 40.000000 6 ' "$work/cleat.job" || { echo "FAIL: Σl_eff is not 430 mm in the saved job"; exit 1; }
grep -q '^ 0 2 0.000000 430.000000 0.000000 2 0.000000 0 0 40.000000$' "$work/cleat.job" || { echo "FAIL: e1' = 40 is not saved"; exit 1; }
echo "e1' typed in the window: the cleat computed free at both ends and saved as geometry 7"
