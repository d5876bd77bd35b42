#!/usr/bin/env bash
# A page of the dialog toolkit in the real window under Xvfb (tests/window/window_demo.cpp):
# the user types a text with umlauts into a text field, clicks the slider's arrow and confirms
# with OK.  After every step the test waits until the window's screenshot equals the screen the
# program wrote (its visible answer) and differs from the one before; OK gives the field's text.
# Skipped (code 77) without Xvfb and the X tools.
# Usage: toolkit_window_test.sh <stegblech_window_demo> <source dir>
set -euo pipefail
program=$1
for tool in Xvfb xdotool xwd setxkbmap; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-apps x11-xkb-utils)"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
setxkbmap de

ASAN_OPTIONS=detect_leaks=0 STEGBLECH_SCALE=1 STEGBLECH_SCREEN_DUMP="$work/screen.ppm" \
  "$program" >"$work/out" 2>"$work/err" &
program_pid=$!

window=
for _ in $(seq 600); do
  window=$(xdotool search --name '^Stegblech Fensterprobe$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the program ended without a window:"; cat "$work/err"; exit 1; }
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Waits until the window shows exactly the frame the program presented last, and that frame
# differs from the one given (its checksum); prints the new checksum.
matching_screen() {
  local previous=$1
  for _ in $(seq 400); do
    if [ -s "$work/screen.ppm" ]; then
      xwd -id "$window" -silent > "$work/shot.xwd" 2>/dev/null || true
      if sum=$(/usr/bin/python3 - "$work/shot.xwd" "$work/screen.ppm" "$previous" <<'PY'
import hashlib, struct, sys
shot = open(sys.argv[1], 'rb').read()
ppm = open(sys.argv[2], 'rb').read()
if len(shot) < 100: sys.exit(1)
h = struct.unpack('>25I', shot[:100])
header, width, height, bpp, line, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
if (width, height) != (1280, 1024) or bpp != 32: sys.exit(1)
head = b'P6\n1280 1024\n255\n'
if not ppm.startswith(head): sys.exit(1)
rgb = ppm[len(head):]
digest = hashlib.md5(rgb).hexdigest()
if digest == sys.argv[3]: sys.exit(1)
pixels = shot[header + 12 * ncolors:]
for y in range(height):
    row = pixels[y * line:y * line + 4 * width]
    want = rgb[3 * width * y:3 * width * (y + 1)]
    # xwd rows of a 24-bit visual: blue, green, red, pad (least significant byte first)
    if row[2::4] != want[0::3] or row[1::4] != want[1::3] or row[0::4] != want[2::3]: sys.exit(1)
print(digest)
PY
      ); then echo "$sum"; return 0; fi
    fi
    kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the program ended:" >&2; cat "$work/err" >&2; return 1; }
    sleep 0.05
  done
  echo "FAIL: the window does not show the program's screen" >&2
  return 1
}

s0=$(matching_screen none)

# The text field "Bezeichnung" (content 150, 54 in the area at 212, 192): its text starts at
# x 362 on the base line 246.  Clear it, type a name with umlauts, Enter moves on to the number.
xdotool mousemove --window "$window" 380 242 click 1
xdotool key --delay 20 End $(printf 'BackSpace %.0s' $(seq 35)) M a ssharp space shift+odiaeresis l Return
# The slider's lower arrow (right of the view at x 734..748, y 557..571) ends the number's edit
# and scrolls the page.
xdotool mousemove --window "$window" 741 564 click 1
s1=$(matching_screen "$s0")
# OK (56 x 22 at 690, 585).
xdotool mousemove --window "$window" 718 596 click 1
code=0
wait "$program_pid" || code=$?
program_pid=
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; cat "$work/err"; exit 1; }
grep -qx 'Bezeichnung=Maß Öl' "$work/out" || { echo "FAIL: the field holds:"; cat "$work/out"; exit 1; }
grep -qx 'Ablage=Maß Öl' "$work/out" || { echo "FAIL: the clipboard gave:"; cat "$work/out"; exit 1; }
grep -qx 'Laenge=12.500' "$work/out" || { echo "FAIL: the number changed:"; cat "$work/out"; exit 1; }
echo "typed text and slider shown in the window ($s0 -> $s1)"
