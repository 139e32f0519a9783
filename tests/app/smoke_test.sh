#!/usr/bin/env bash
# The real program on a virtual X display, played as a new user would with
# the keyboard: started with Shift and Alt held, which opens the card
# palette, closed again with its Close button; then Return bets and deals,
# "1" holds the first card, Return draws, the Games menu switches to Double
# Bonus, Ctrl+Q quits. Passes when the program ran to its end without a
# crash or a sanitizer report, the palette opened, the pay table changed with
# the game, and the program's state was saved once.
#
#   smoke_test.sh PROGRAM [SCREENSHOT_FOLDER]
#
# Exit status 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail

program="$1"
shots="${2:-}"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  # The program settles its hand on SIGTERM; one that hangs is killed.
  if [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; then
    for _ in $(seq 20); do
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$app_pid" 2>/dev/null
  fi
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
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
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
(cd "$work/run" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" KELVANE_TRACE_FILES=1 KELVANE_STARTUP_TIMING=1 \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
  exec ./kelvane >"$work/output.txt" 2>&1) &
app_pid=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name '^Kelvane$' 2>/dev/null | head -n1)"
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.2
done
[ -n "$window" ] || fail "no window titled Kelvane"
palette=""
for _ in $(seq 50); do
  palette="$(xdotool search --onlyvisible --name '^Card Palette$' 2>/dev/null | head -n1)"
  [ -n "$palette" ] && break
  sleep 0.2
done
xdotool keyup shift alt
[ -n "$palette" ] || fail "no card palette with Shift and Alt held at the start"
sleep 1

alive() { kill -0 "$app_pid" 2>/dev/null || fail "the program ended $1"; }
press() {
  xdotool windowfocus --sync "$window" >/dev/null 2>&1
  xdotool key --delay 80 "$@"
}
shot() {
  if command -v import >/dev/null; then
    import -window root "$work/$1.png" 2>/dev/null
    [ -n "$shots" ] && cp "$work/$1.png" "$shots/"
  fi
}

shot opened
# The palette's Close button (its middle, 199 by 98 from the window's corner).
xdotool mousemove --window "$palette" 199 98 click 1
sleep 0.5
xdotool search --onlyvisible --name '^Card Palette$' >/dev/null 2>&1 && fail "the card palette did not close"
press Return           # bets the last wager and deals
sleep 3
alive "after the deal"
press 1                # holds the first card
sleep 0.5
shot dealt
press Return           # draws
sleep 3
alive "after the draw"
shot drawn

# The Games menu by the keyboard: Alt to the menu bar, the third menu,
# its second item.
press alt
sleep 0.3
xdotool key --delay 150 Right Right Down Down Return
sleep 2
alive "after the game switch"
shot switched
if [ -f "$work/drawn.png" ] && [ -f "$work/switched.png" ] && command -v compare >/dev/null; then
  # The pay table at the top of the window must have changed.
  differ="$(compare -metric AE -crop 760x240+20+30 "$work/drawn.png" "$work/switched.png" null: 2>&1 | tr -dc 0-9)"
  [ "${differ:-0}" -gt 1000 ] || fail "the pay table did not change with the game (${differ:-0} pixels)"
fi

press ctrl+q
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program did not end after Ctrl+Q"
fi
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -q -E "AddressSanitizer|runtime error|LeakSanitizer|Segmentation" "$work/output.txt"; then
  fail "a sanitizer or crash report"
fi
saves="$(grep -c "kelvane: files Write_Resume" "$work/output.txt")"
[ "$saves" -eq 1 ] || fail "the resume file was written $saves times, not once"
[ -s "$work/run/Resume" ] || fail "no resume file beside the program"
echo "PASS"
