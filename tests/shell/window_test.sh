#!/usr/bin/env bash
# The interactive start in a real window under Xvfb: the program opens its window for a copy of
# examples/160 titled "Position <number>: <title>", shows the software screen (the window
# background, RGB 236 236 236, at scale 1), and a close request of the window manager ends it
# with code 0 after the question "Aktuelle Bearbeitung abbrechen?" (shown in the window, answered
# with Enter) and the input file byte for byte as it was.  Skipped (code 77) without Xvfb.
# Usage: window_test.sh <stegblech> <source dir>
set -euo pipefail
program=$1
source=$2
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-apps)"; exit 77; }
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIP: python3-xlib is not installed"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$source"/examples/160/P001_01.INP "$source"/examples/160/P001_01.TXT "$work"/
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
before=$(md5sum < "$work/P001_01.INP")

cd "$work"
# Leaks of the X and SDL libraries at exit are theirs, not the program's.
ASAN_OPTIONS=detect_leaks=0 STEGBLECH_APPLICATION=160 STEGBLECH_SCALE=1 EXEC="$source/data/exec" DATA="$source/data" \
  TEMP="$work" STEGBLECH_PRIVATE_DATAPATH="$work" "$program" P001 0 1 1 >"$work/out" 2>&1 &
program_pid=$!

# The program's visible answer: its window.
window=
for _ in $(seq 600); do
  window=$(xdotool search --name '^Position ' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the program ended without a window:"; cat "$work/out"; exit 1; }
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
title=$(xdotool getwindowname "$window")
[ "$title" = "Position 1: Beulnachweis Steg Hauptträger" ] || { echo "FAIL: title '$title'"; exit 1; }

# The window shows the screen: 1280 x 1024 pixels of the background colour.
shot_ok=
for _ in $(seq 300); do
  xwd -id "$window" -silent > "$work/shot.xwd" 2>/dev/null || true
  if /usr/bin/python3 - "$work/shot.xwd" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
if len(data) < 100: sys.exit(1)
h = struct.unpack('>25I', data[:100])
header, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
if (width, height) != (1280, 1024) or bpp != 32: sys.exit(1)
start = header + 12 * ncolors
pixels = data[start:start + line * height]
want = bytes([0xEC, 0xEC, 0xEC])
for y in range(0, height, 7):
    row = pixels[y * line:(y + 1) * line]
    for x in range(0, width, 7):
        if row[4 * x:4 * x + 3] != want: sys.exit(1)
PY
  then shot_ok=1; break; fi
  sleep 0.05
done
[ -n "$shot_ok" ] || { echo "FAIL: the window does not show the screen"; exit 1; }

# Close request (WM_DELETE_WINDOW): the program ends with code 0, the input file unchanged.
/usr/bin/python3 - "$window" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
message = protocol.event.ClientMessage(window=w, client_type=d.intern_atom('WM_PROTOCOLS'),
                                       data=(32, [d.intern_atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
w.send_event(message, event_mask=X.NoEventMask)
d.flush()
PY
# The question appears in the window: the screen is no longer all background.  Enter says yes.
asked=
for _ in $(seq 300); do
  xwd -id "$window" -silent > "$work/shot.xwd" 2>/dev/null || true
  if /usr/bin/python3 - "$work/shot.xwd" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
if len(data) < 100: sys.exit(1)
h = struct.unpack('>25I', data[:100])
header, width, height, line, ncolors = h[0], h[4], h[5], h[12], h[19]
pixels = data[header + 12 * ncolors:]
# the middle row of the screen crosses the box
row = pixels[(height // 2) * line:(height // 2) * line + 4 * width]
sys.exit(0 if any(row[4 * x:4 * x + 3] != bytes([0xEC, 0xEC, 0xEC]) for x in range(width)) else 1)
PY
  then asked=1; break; fi
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.05
done
[ -n "$asked" ] || { echo "FAIL: no question in the window"; cat "$work/out"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Return
code=0
wait "$program_pid" || code=$?
program_pid=
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; cat "$work/out"; exit 1; }
[ "$(md5sum < "$work/P001_01.INP")" = "$before" ] || { echo "FAIL: the input file changed"; exit 1; }
echo "window opened, showed the screen and closed"
