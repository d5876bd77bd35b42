# Shared steps of the window tests (sourced): a private X server, the program's window, and
# screenshots checked with xwd_screen.py.  Expects $work (a temporary folder) and sets DISPLAY,
# xvfb_pid and window.  A missing tool or an X server that does not start skips the test (77).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The test's temporary folder $work, made here; at the exit the program ($program_pid, once
# started), the X server and the folder go.
make_work_folder() {
  work=$(mktemp -d)
  xvfb_pid=
  trap remove_work_folder EXIT
}
remove_work_folder() {
  [ -n "${program_pid:-}" ] && kill -KILL "$program_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

need_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (apt-get install xvfb xdotool x11-apps x11-xkb-utils)"; exit 77; }
  done
}

# The Python modules of the screenshot checks: python3-xlib, and with need_python_xlib_pil also
# Pillow; a missing one skips the test (77).
need_python_xlib() {
  /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "SKIP: python3-xlib is not installed"; exit 77; }
}
need_python_xlib_pil() {
  /usr/bin/python3 -c 'import Xlib, PIL' 2>/dev/null || { echo "SKIP: python3-xlib or python3-pil is not installed"; exit 77; }
}

# copy_example <variant> [folder]: position P001 of examples/<variant> (input and title file)
# copied into the folder, $work unless given.
copy_example() {
  cp "$source/examples/$1/P001_01.INP" "$source/examples/$1/P001_01.TXT" "${2:-$work}"/
}

# start_xvfb [WIDTHxHEIGHT]: the server's screen, 1600x1200 unless given.
start_xvfb() {
  # -noreset: the server keeps its keyboard layout when a client such as setxkbmap disconnects.
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1600x1200}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
  export DISPLAY=":$(cat "$work/display")"
}

# wait_for_window <title pattern> <pid> <log>: the program's visible answer, its window (a mapped
# one: the program may replace a window before it shows it).
wait_for_window() {
  window=
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$2" 2>/dev/null || { echo "FAIL: the program ended without a window:"; cat "$3"; exit 1; }
    sleep 0.05
  done
  echo "FAIL: no window"
  exit 1
}

# wait_for_screen <check> [arguments]: polls screenshots until xwd_screen.py's check holds (its
# output on standard output); 1 after about a minute or more.
wait_for_screen() {
  for _ in $(seq 1200); do
    xwd -id "$window" -silent > "$work/shot.xwd" 2>/dev/null || true
    if /usr/bin/python3 "$here/xwd_screen.py" "$1" "$work/shot.xwd" "${@:2}"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# The program's count of input events received when it last began to wait for input (the
# program runs with STEGBLECH_IDLE_FILE=$work/idle); 0 before its first wait.
idle_count() {
  local n
  n=$(cat "$work/idle" 2>/dev/null || true)
  echo "${n:-0}"
}

# settle_after <count>: waits until the program has handled input received after that count and
# waits again; 1 after about 60 seconds.
settle_after() {
  for _ in $(seq 1200); do
    [ "$(idle_count)" -gt "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# act <command ...>: runs the command (an xdotool action that sends the window input) and goes on
# once the program has handled that input and waits again: the program's answer, not a time.
act() {
  local before
  before=$(idle_count)
  "$@"
  settle_after "$before" || { echo "FAIL: the program did not take the input of '$*'"; exit 1; }
}

# start_main_sheet <variant> <TEMP> <private data folder>: the program in a window for position
# P001 of the current folder (online calculation off, scale 1, its idle count in $work/idle),
# its output in $work/out; returns once the window shows the main sheet.  Sets program_pid.
# Leaks of the X and SDL libraries at exit are theirs, not the program's.
start_main_sheet() {
  ASAN_OPTIONS=detect_leaks=0 STEGBLECH_IDLE_FILE="$work/idle" STEGBLECH_APPLICATION="$1" STEGBLECH_SCALE=1 \
    EXEC="$source/data/exec" DATA="$source/data" TEMP="$2" STEGBLECH_PRIVATE_DATAPATH="$3" \
    "$program" P001 0 1 1 >"$work/out" 2>&1 &
  program_pid=$!
  wait_for_window '^Position ' "$program_pid" "$work/out"
  wait_for_screen main-sheet || { echo "FAIL: the window does not show the main sheet"; exit 1; }
}

# start_connection_job <job>: the connection program ($program) in a window for the job of $work
# (scale 1, its idle count in $work/idle), its output in $work/out; returns once the window of
# the job ("Anschluss <name>") is up.  Sets program_pid.
start_connection_job() {
  cd "$work"
  ASAN_OPTIONS=detect_leaks=0 STEGBLECH_IDLE_FILE="$work/idle" STEGBLECH_SCALE=1 \
    EXEC="$source/data/exec" DATA="$source/data" TEMP="$work" "$program" "$1" >"$work/out" 2>&1 &
  program_pid=$!
  wait_for_window "^Anschluss ${1%.job}" "$program_pid" "$work/out"
}

# click <x> <y>: the pointer moved there (the page tracks it), then pressed; each step once the
# program has handled the one before.
click() {
  act xdotool mousemove --window "$window" "$1" "$2"
  act xdotool mousemove --window "$window" "$1" "$(($2 + 1))"
  act xdotool click 1
}

# save_at_end_dialog [failure text]: once the end dialog was asked for, waits until it shows,
# takes its default answer (save and end) and expects the program to end with code 1 (saved).
save_at_end_dialog() {
  wait_for_screen dialog || { echo "FAIL: ${1:-no end dialog}"; cat "$work/out"; exit 1; }
  xdotool key Return
  local code=0
  wait "$program_pid" || code=$?
  program_pid=
  [ "$code" -eq 1 ] || { echo "FAIL: exit code $code after saving"; cat "$work/out"; exit 1; }
}

# end_connection_with_saving: the end button in the connection program's bar, then the end
# dialog's default answer (save and end).
end_connection_with_saving() {
  act xdotool mousemove --window "$window" 1247 27
  act xdotool mousemove --window "$window" 1247 28
  act xdotool click 1
  act xdotool mousemove --window "$window" 600 600
  save_at_end_dialog
}

# type_out_of_range <value> <range text>: into the field clicked before, its text replaced by
# <value>; the page must answer with its hint naming <range text>, which is closed again.
type_out_of_range() {
  act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  act xdotool type --delay 20 -- "$1"
  act xdotool key Return
  wait_for_screen question || { echo "FAIL: no hint for $1"; cat "$work/out"; exit 1; }
  grep -q "$2" "$work/out" || { echo "FAIL: the hint does not name the range:"; cat "$work/out"; exit 1; }
  act xdotool key Return
  act xdotool key Escape
  act xdotool mousemove --window "$window" 1100 900
}

# copy_example_162_without_stiffener_welds: examples/162 into the work folder with its transverse
# stiffeners' weld throats 0, as the page of earlier versions saved them.
copy_example_162_without_stiffener_welds() {
  copy_example 162
  sed -i 's/^ 30.000000 5.000000 5.000000 6000.000000 1$/ 30.000000 0.000000 0.000000 6000.000000 1/' "$work/P001_01.INP"
  grep -q '^ 30.000000 0.000000 0.000000 6000.000000 1$' "$work/P001_01.INP" || {
    echo "FAIL: the example's stiffener line is not the one this test changes"; exit 1; }
}

# type_into <x> <y> <value>: the value typed over the field's text; Return stores it and opens
# the next field, which Escape leaves as it was.
type_into() {
  click "$1" "$2"
  act xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  act xdotool type --delay 20 "$3"
  act xdotool key Return
  act xdotool key Escape
}
