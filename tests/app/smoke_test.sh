#!/usr/bin/env bash
# The real program on a virtual X display, played as a new user would with
# the keyboard: started with Shift and Alt held, which opens the card
# palette, closed again with its Close button; then Return bets and deals,
# "1" holds the first card, Return draws, the Games menu switches to Double
# Bonus, Ctrl+6 opens the Control palette, Ctrl+Q quits. Passes when the program ran to its end without a
# crash or a sanitizer report, the palette opened, the pay table changed with
# the game, and the program's state was saved once.
#
#   smoke_test.sh PROGRAM [SCREENSHOT_FOLDER]
#
# Exit status 77 (skipped) when Xvfb or xdotool is not installed.
#
# Every wait is for a condition (a window shown or gone, the table's state
# as the program traces it, the pay table on the screen), with a limit no
# loaded machine reaches: a step or the start may take many seconds there.
set -uo pipefail

program="$1"
shots="${2:-}"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

source "$(dirname "$0")/driving.sh"

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  stop_program
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program output"
  cat "$work/output.txt" 2>/dev/null
  exit 1
}

poll=0.2  # a look may take a screenshot
source "$(dirname "$0")/waiting.sh"

# The program writes its files beside itself: a copy in a folder of its own,
# with the read-only files it needs.
folder="$(cd "$(dirname "$program")" && pwd)"
mkdir "$work/run"
cp "$program" "$work/run/kelvane"
for shipped in Hands Resources DefaultBack; do
  [ -e "$folder/$shipped" ] && ln -s "$folder/$shipped" "$work/run/$shipped"
done

# A free display number, chosen by the server itself. Without -noreset the
# server starts afresh whenever its last client leaves, and with it every key
# that xdotool held down is let go again before the program has connected.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.txt" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for "$limit" display_known
number="$(head -n1 "$work/display" | tr -dc 0-9)"
[ -n "$number" ] || { echo "SKIP: Xvfb did not start"; cat "$work/xvfb.txt"; exit 77; }
export DISPLAY=":$number"

# Shift and Alt held while the program starts: the card palette's only way
# in. The window system is asked, so no key event reaches the program.
xdotool keydown shift alt

# Should the folder ever be read-only, the per-user data folder is a
# temporary one too: the test never writes into a real home.
mkdir "$work/home"
# The private display has no session bus beside it. Without an address,
# Qt's accessibility bridge has the bus library fork a launcher, and that
# fork can hang in a sanitized, multi-threaded process: an address that
# cannot connect makes the bridge give up at once.
(cd "$work/run" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" KELVANE_TRACE_FILES=1 KELVANE_TRACE_STEPS=1 \
  KELVANE_STARTUP_TIMING=1 DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
  exec ./kelvane >"$work/output.txt" 2>&1) &
app_pid=$!

wait_for "$limit" window_shown "Kelvane" || fail "no window titled Kelvane"
table="$(window_of "Kelvane")"
# The palette opens once the start-up has read the files.
wait_for "$limit" window_shown "Card Palette"
palette="$(window_of "Card Palette")"
xdotool keyup shift alt
[ -n "$palette" ] || fail "no card palette with Shift and Alt held at the start"

shot() {
  if command -v import >/dev/null; then
    import -window root "$work/$1.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/$1.png" "$shots/"
  fi
}

# step KEYS PATTERN WHAT: presses the keys and waits for the step's end.
step() {
  local before
  before="$(readies)"
  press $1
  wait_for "$limit" ready_after "$before" "$2" || fail "$3 (last: $(last_ready))"
}

shot opened
# The palette's Close button (its middle, 199 by 98 from the window's corner).
xdotool mousemove --window "$palette" 199 98 click 1
palette_gone() { [ -z "$(window_of "Card Palette")" ]; }
wait_for "$limit" palette_gone || fail "the card palette did not close"
step Return "status 2," "no cards dealt after Return"
press 1                # holds the first card
shot dealt
# No win ends the hand (status 0), a win waits for its collection (3).
step Return "status [03]," "no draw after Return"
shot drawn
game="$(last_ready | sed 's/.*game //')"

# The Games menu by the keyboard: Alt to the menu bar, the third menu,
# its second item.
press alt
before="$(readies)"
xdotool key --delay 150 Right Right Down Down Return
wait_for "$limit" ready_after "$before" "status 0, game [0-9]" || fail "no game switch (last: $(last_ready))"
last_ready | grep -q "game $game\$" && fail "the game did not change (last: $(last_ready))"
if [ -f "$work/drawn.png" ] && command -v compare >/dev/null; then
  # The pay table at the top of the window must change, once repainted.
  differ=0
  pay_table_changed() {
    shot switched
    differ="$(compare -metric AE -crop 760x240+20+30 "$work/drawn.png" "$work/switched.png" null: 2>&1 | tr -dc 0-9)"
    [ "${differ:-0}" -gt 1000 ]
  }
  wait_for "$limit" pay_table_changed || fail "the pay table did not change with the game (${differ:-0} pixels)"
fi

# The Control palette opens by its shortcut (its frame under window
# managers is tried by frames_test.sh).
press ctrl+6
wait_for "$limit" window_shown "Control" || fail "no Control palette after Ctrl+6"

# Ctrl+Q is heard once the close has written the resume file; the program
# then ends by itself.
press ctrl+q
saved() { grep -q "kelvane: files Write_Resume" "$work/output.txt"; }
wait_for "$limit" saved || fail "Ctrl+Q was not heard: no resume file written"
ended_cleanly "after Ctrl+Q"
saves="$(grep -c "kelvane: files Write_Resume" "$work/output.txt")"
[ "$saves" -eq 1 ] || fail "the resume file was written $saves times, not once"
[ -s "$work/run/Resume" ] || fail "no resume file beside the program"
echo "PASS"
