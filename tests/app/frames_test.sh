#!/usr/bin/env bash
# The real program's small windows under a window manager, as a player's
# desktop runs one: the card palette (opened by Shift and Alt held at the
# start), the Control palette, the Game Counter and the Statistical Warning
# each get a frame with a title bar that the window manager lets the player
# drag, as it says itself (_NET_FRAME_EXTENTS, _NET_WM_ALLOWED_ACTIONS), and
# the palettes a close box (the warning asks for none, and is answered with
# its buttons); the palettes' frames stand where the program put them, and
# a palette hidden and shown again where it stood, placed or moved; and
# once the warning is closed with Escape, the table takes the keys again
# without a click. With "none" for the window manager only the last two
# are tried: there is no frame to ask for.
#
#   frames_test.sh PROGRAM WINDOW_MANAGER
#
# Exit status 77 (skipped) when Xvfb, xdotool, xprop or the window manager
# is not installed. Every wait is for a condition, with a limit no loaded
# machine reaches.
set -uo pipefail

program="$1"
wm="$2"
for tool in Xvfb xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if [ "$wm" != none ] && ! command -v "$wm" >/dev/null; then
  echo "SKIP: $wm is not installed"
  exit 77
fi

source "$(dirname "$0")/driving.sh"

work="$(mktemp -d)"
pids=()
app_pid=""
cleanup() {
  stop_program
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($wm): $*"
  echo "--- program output"
  cat "$work/output.txt" 2>/dev/null
  exit 1
}

poll=0.2
source "$(dirname "$0")/waiting.sh"

folder="$(cd "$(dirname "$program")" && pwd)"
mkdir -p "$work/run" "$work/home"
cp "$program" "$work/run/kelvane"
for shipped in Hands Resources DefaultBack; do
  [ -e "$folder/$shipped" ] && ln -s "$folder/$shipped" "$work/run/$shipped"
done
# A session saved with credits, in Jacks or Better, without animation or
# sound, with the tutor's warning on a miss.
printf '%s\n' 1000 1 201 201 0 0 1 1 1 0 1 0 0 1 0 10,800,50,25,9,6,4,3,2,1,0 //end >"$work/run/Resume"

exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.txt" 2>&1 &
pids+=($!)
display_known() { [ -s "$work/display" ]; }
wait_for "$limit" display_known || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display" | tr -dc 0-9)"

if [ "$wm" != none ]; then
  # A window manager of its own, with no settings from this machine's user.
  HOME="$work/home" "$wm" >"$work/wm.txt" 2>&1 &
  pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_for "$limit" wm_runs || fail "the window manager did not start: $(cat "$work/wm.txt")"
fi

# Shift and Alt held while the program starts: the card palette's way in.
xdotool keydown shift alt
(cd "$work/run" && HOME="$work/home" XDG_DATA_HOME="$work/home/data" KELVANE_TRACE_STEPS=1 \
  KELVANE_TRACE_WINDOWS=1 DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
  exec ./kelvane >"$work/output.txt" 2>&1) &
app_pid=$!


wait_for "$limit" window_shown "Kelvane" || fail "no window titled Kelvane"
table="$(window_of "Kelvane")"
wait_for "$limit" window_shown "Card Palette" || fail "no card palette with Shift and Alt held at the start"
xdotool keyup shift alt

# framed TITLE: the window manager frames the window with a title bar, and
# lets it be moved, and closed unless it is the warning.
frame_of() { xprop -id "$(window_of "$1")" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' '; }
framed() {
  local id extents actions
  id="$(window_of "$1")"
  [ -n "$id" ] || return 1
  extents="$(frame_of "$1")"
  actions="$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)"
  [ -n "$extents" ] && [ "$(echo "$extents" | cut -d, -f3)" -gt 0 ] && echo "$actions" | grep -q _NET_WM_ACTION_MOVE \
    && { [ "$1" = "Statistical Warning" ] || echo "$actions" | grep -q _NET_WM_ACTION_CLOSE; }
}
# placed_by_frame TITLE: the window's frame stands where the program last
# placed it (its trace), the frame's corner, not the window's own.
frame_corner() {
  local id x y left top
  id="$(window_of "$1")"
  x="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')"
  y="$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')"
  left="$(frame_of "$1" | cut -d, -f1)"
  top="$(frame_of "$1" | cut -d, -f3)"
  echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}
placed_corner() { sed -n "s/^kelvane: placed $1 frame \([0-9-]*\) \([0-9-]*\) .*/\1 \2/p" "$work/output.txt" | tail -n1; }
placed_by_frame() { [ -n "$(placed_corner "$1")" ] && [ "$(frame_corner "$1")" = "$(placed_corner "$1")" ]; }

check_window() {
  local title="$1"
  [ "$wm" = none ] && return
  wait_for "$limit" framed "$title" \
    || fail "$title has no frame with a title bar that moves (and closes): extents '$(frame_of "$title")'," \
      "$(xprop -id "$(window_of "$title")" _NET_WM_ALLOWED_ACTIONS _NET_WM_WINDOW_TYPE)"
  if [ "$title" != "Statistical Warning" ]; then
    wait_for "$limit" placed_by_frame "$title" \
      || fail "$title's frame stands at $(frame_corner "$title"), placed at $(placed_corner "$title")"
  fi
}

check_window "Card Palette"
# The palette's Close button (its middle, 199 by 98 from the window's corner).
xdotool mousemove --window "$(window_of "Card Palette")" 199 98 click 1
palette_gone() { [ -z "$(window_of "Card Palette")" ]; }
wait_for "$limit" palette_gone || fail "the card palette did not close"

before="$(readies)"
press ctrl+6
wait_for "$limit" window_shown "Control" || fail "no Control palette after Ctrl+6"
check_window "Control"

# Hidden and shown again, the palette stands where it stood: where the
# program placed it, and once the player has moved it, where the player put
# it. (Some window managers let go of a hidden window at its frame's
# corner, and a program that takes that for its place shows it a title bar
# higher each time.)
hide_and_show_control() {
  local id
  id="$(window_of "Control")"
  press ctrl+6
  # Hidden, and let go of by the window manager: the root window's child
  # again, standing where the window manager left it. (X tells the program
  # of that before it tells it of the next key.)
  let_go() {
    [ -z "$(window_of "Control")" ] && xwininfo -id "$id" -tree 2>/dev/null | grep -q "Parent window id: .*(the root window)"
  }
  wait_for "$limit" let_go || fail "Ctrl+6 did not hide the Control palette"
  press ctrl+6
  wait_for "$limit" window_shown "Control" || fail "Ctrl+6 did not show the Control palette again"
}
# stands_at TITLE "X Y": framed (when a window manager runs), its frame's corner there.
stands_at() { { [ "$wm" = none ] || [ -n "$(frame_of "$1")" ]; } && [ "$(frame_corner "$1")" = "$2" ]; }
placed_at="$(frame_corner "Control")"
hide_and_show_control
wait_for "$limit" stands_at "Control" "$placed_at" \
  || fail "the Control palette placed at $placed_at came back at $(frame_corner "Control")"
# Moved by the player: only a window manager lets the player move a window.
if [ "$wm" != none ]; then
  xdotool windowmove "$(window_of "Control")" 300 700
  moved() { stands_at "Control" "$placed_at" && return 1; [ -n "$(window_of "Control")" ]; }
  wait_for "$limit" moved || fail "the Control palette could not be moved"
  moved_to="$(frame_corner "Control")"
  hide_and_show_control
  wait_for "$limit" stands_at "Control" "$moved_to" \
    || fail "the Control palette moved to $moved_to came back at $(frame_corner "Control")"
fi

press ctrl+k
wait_for "$limit" window_shown "Game Counter" || fail "no Game Counter after Ctrl+K"
check_window "Game Counter"

# Hands until one whose five cards held are not the best play: the draw
# stops with the warning. A hand that ends is collected, if it won.
warned() { [ -n "$(window_of "Statistical Warning")" ]; }
for _ in $(seq 30); do
  before="$(readies)"
  press Return
  wait_for "$limit" ready_after "$before" "status 2," || fail "no cards dealt (last: $(last_ready))"
  press 1 2 3 4 5
  drawn="$(readies)"
  press Return
  drawn_or_warned() { warned || ready_after "$drawn" "status [03],"; }
  wait_for "$limit" drawn_or_warned || fail "neither a draw nor the warning (last: $(last_ready))"
  warned && break
  if last_ready | grep -q "status 3,"; then
    before="$(readies)"
    press z
    wait_for "$limit" ready_after "$before" "status 0," || fail "the win was not collected (last: $(last_ready))"
  fi
done
warned || fail "no Statistical Warning after thirty hands held whole"
check_window "Statistical Warning"

# Escape answers "No, I don't. I'll retry.": the hand waits for its draw.
# Then the pointer goes away from every window, as when the player reaches
# for the keyboard: with no window manager, keys then go where the program
# put the keyboard, and nowhere if it put it nowhere.
xdotool windowfocus --sync "$(window_of "Statistical Warning")" >/dev/null 2>&1
xdotool key Escape
warning_gone() { ! warned; }
wait_for "$limit" warning_gone || fail "Escape did not close the warning"
wait_for "$limit" ready_after "$drawn" "status 2," || fail "the hand was drawn after a retry (last: $(last_ready))"
xdotool mousemove 1270 1010
# Card 1 let go, by a key typed to whatever has the keyboard.
before="$(readies)"
xdotool key 1
keys_heard() { ready_after "$before" "status 2,"; }
wait_for "$limit" keys_heard || fail "the table does not take the keys after the warning closed (last: $(last_ready))"

press ctrl+q
ended_cleanly "after Ctrl+Q"
echo "PASS ($wm)"
