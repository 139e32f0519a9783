#!/usr/bin/env bash
# The real program's small windows under the window managers players use,
# each started as a desktop starts it (in a D-Bus session of its own, with
# a home of its own), on a screen where the windows must go over the table:
#
# - frames: the card palette (opened by Shift and Alt held at the start),
#   the Control palette, the Game Counter, the Statistical Warning and the
#   tool windows get a frame with a title bar that the window manager lets
#   the player drag, the palettes and tool windows a close box (the warning
#   asks for none, and is answered with its buttons), and no more boxes than
#   the window manager can leave off (see forbidden_on);
# - places: a palette's frame stands where the program put it; hidden and
#   shown again, where it stood; no palette's frame overlaps another of the
#   program's windows' frames; a palette the player has not moved follows a
#   game switch, also after the window manager was replaced, and one the
#   player dragged stays where the player put it; a hundred quick presses of
#   its shortcut leave it shown, framed and where it stood;
# - the keyboard: the warning answered with Escape, also after a click on
#   the table while it was up, leaves the table taking every key again;
# - the tool windows stay above the table when the table is clicked, are
#   not modal, and the palettes stay shown while a tool window is active.
#
# With "none" for the window manager, what needs a frame or a window manager
# (frames, dragging, replacing it) is left out.
#
#   frames_test.sh PROGRAM WINDOW_MANAGER [SCREEN]
#
# WINDOW_MANAGER: kwin, mutter, xfwm4, openbox, metacity, icewm or none;
# SCREEN: WIDTHxHEIGHT, 1024x768 unless given. Exit status 77 (skipped) when
# Xvfb, xdotool, xprop, xwininfo, dbus-launch or the window manager is not
# installed; with KELVANE_REQUIRE_WINDOW_MANAGERS=1 (a set-up that installs
# them all) that fails instead. With KELVANE_TEST_SHOTS set to a folder, a
# picture of the screen is kept there at each failed check. A failed check
# is told, and the test goes on where it can; it fails at the end.
#
# Every wait is for a condition, with a limit no loaded machine reaches.
set -uo pipefail

program="$1"
wm="$2"
screen="${3:-1024x768}"

# The window managers as desktops start them.
case "$wm" in
  kwin) wm_command=(kwin_x11) ;;
  mutter) wm_command=(mutter --x11) ;;
  xfwm4 | openbox | metacity | icewm) wm_command=("$wm") ;;
  none) wm_command=() ;;
  *)
    echo "unknown window manager: $wm"
    exit 2
    ;;
esac
screen_width="${screen%x*}"
screen_height="${screen#*x}"

missing() {
  if [ "${KELVANE_REQUIRE_WINDOW_MANAGERS:-0}" = 1 ]; then
    echo "FAIL ($wm $screen): $* (and KELVANE_REQUIRE_WINDOW_MANAGERS=1 asks for every one)"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
for tool in Xvfb xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || missing "$tool is not installed"
done
if [ "$wm" != none ]; then
  for tool in dbus-launch "${wm_command[0]}"; do
    command -v "$tool" >/dev/null || missing "$tool is not installed"
  done
fi
# KWin draws its frames with a decoration plugin (kwin-style-breeze); with
# none it draws no frame at all.
if [ "$wm" = kwin ] && ! compgen -G "/usr/lib/*/qt*/plugins/org.kde.kdecoration2/*.so" >/dev/null \
  && ! compgen -G "/usr/lib/qt*/plugins/org.kde.kdecoration2/*.so" >/dev/null; then
  missing "KWin has no window decoration to draw frames with (kwin-style-breeze)"
fi

source "$(dirname "$0")/driving.sh"

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  stop_program
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  # The session's bus and what it started end with the display.
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Ended from outside (a test's time limit): the same clean-up.
trap 'exit 1' TERM INT HUP

# A failed check is told at once, with a picture of the screen if asked
# for; the test goes on. What the test cannot go on without fails it now.
failures=()
shots=0
shot() {
  if [ -n "${KELVANE_TEST_SHOTS:-}" ] && command -v import >/dev/null; then
    shots=$((shots + 1))
    import -window root "${KELVANE_TEST_SHOTS}/frames-$wm-$screen-$shots.png" 2>/dev/null
  fi
}
failed() {
  echo "FAIL ($wm $screen): $*"
  failures+=("$*")
  shot
}
report() {
  echo "--- the failed checks ($wm $screen)"
  printf '%s\n' "${failures[@]}"
  echo "--- program output"
  cat "$work/output.txt" 2>/dev/null
  echo "--- window manager output"
  tail -n 40 "$work/wm.txt" 2>/dev/null
}
fail() {
  failed "$@"
  report
  exit 1
}
# Where the test is, and how long it took to get there; and whether the
# window manager has survived the steps before.
section() {
  echo "[${SECONDS}s] $*"
  still_runs "before: $*"
}

poll=0.2
source "$(dirname "$0")/waiting.sh"
# The answer to a key or a click that starts no step of the game (a palette
# shown or hidden, a menu opened, a window framed or placed again) comes
# within seconds even on a loaded machine: it is waited for this long, so
# that a check that fails costs a minute rather than five.
settle_limit=60

folder="$(cd "$(dirname "$program")" && pwd)"
mkdir -p "$work/run" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/run/kelvane"
for shipped in Hands Resources DefaultBack; do
  [ -e "$folder/$shipped" ] && ln -s "$folder/$shipped" "$work/run/$shipped"
done
# A session saved with credits, in Jacks or Better, without animation or
# sound, with the tutor's warning on a miss.
printf '%s\n' 1000 1 201 201 0 0 1 1 1 0 1 0 0 1 0 10,800,50,25,9,6,4,3,2,1,0 //end >"$work/run/Resume"

exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$work/xvfb.txt" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for "$limit" display_known
[ -s "$work/display" ] || missing "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=":$(head -n1 "$work/display" | tr -dc 0-9)"

# --- the window manager -------------------------------------------------------------------

# The window manager's own check window, which it makes when it starts.
wm_check() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p'; }
# start_wm [PREFIX...]: the window manager, with a home of its own and no
# settings of this machine's user, run through the prefix (dbus-launch).
start_wm() {
  (cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" exec "$@" "${wm_command[@]}" \
    >>"$work/wm.txt" 2>&1 </dev/null) &
  # dbus-launch starts the bus beside it and becomes the window manager.
  wm_pid=$!
}
# wm_runs: a window manager says it runs, and its check window is there.
wm_runs() {
  local check
  check="$(wm_check)"
  [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1
}
wm_alive() { kill -0 "$wm_pid" 2>/dev/null; }
if [ "$wm" != none ]; then
  start_wm dbus-launch --exit-with-session
  wait_for "$limit" wm_runs || fail "the window manager did not start: $(cat "$work/wm.txt")"
fi
# replace_wm: the window manager ended, as when the player's session
# changes it, and started again in the same session.
replace_wm() {
  local old_check bus
  old_check="$(wm_check)"
  bus="$(tr '\0' '\n' <"/proc/$wm_pid/environ" 2>/dev/null | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')"
  kill "$wm_pid" 2>/dev/null
  wm_ended() { ! wm_alive; }
  wait_for "$limit" wm_ended || fail "the window manager did not end"
  wait "$wm_pid" 2>/dev/null
  # Its check window goes with it (the next one may get the same number).
  wm_gone() { [ -z "$old_check" ] || ! xwininfo -id "$old_check" >/dev/null 2>&1; }
  wait_for "$limit" wm_gone || fail "the window manager's check window outlived it"
  if [ -n "$bus" ]; then
    start_wm env DBUS_SESSION_BUS_ADDRESS="$bus"
  else
    start_wm dbus-launch --exit-with-session
  fi
  wait_for "$limit" wm_runs || fail "the window manager did not start again: $(tail -n 20 "$work/wm.txt")"
  table_titled() { titled Kelvane; }
  wait_for "$limit" table_titled || fail "the table was not framed again after the window manager was replaced"
}
# still_runs WHEN: the window manager has not ended (crashed) meanwhile;
# one that has is told and started again, so the test goes on.
still_runs() {
  [ "$wm" = none ] && return 0
  wm_alive && return 0
  failed "the window manager ended $1: $(tail -n 5 "$work/wm.txt" | tr '\n' ' ')"
  replace_wm
}

# --- the program --------------------------------------------------------------------------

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

# --- windows, frames and places -------------------------------------------------------------

# (xwininfo and xprop given no window ask the user to click one: every
# look at a window is made only with one.)
# inside ID: "X Y WIDTH HEIGHT STATE" of the window itself on the screen.
inside() {
  [ -n "$1" ] || return 1
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } /Map State:/ { m = $NF } END { if (x != "") print x, y, w, h, m }'
}
# extents ID: "LEFT RIGHT TOP BOTTOM" of the frame the window manager says
# it put around the window; nothing where it says none.
extents() { [ -n "$1" ] && xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | tr ',' ' '; }
actions() {
  [ -n "$1" ] && xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= //p' | sed 's/_NET_WM_ACTION_//g' | tr -d ','
}
# frame TITLE: "X Y WIDTH HEIGHT" of the window's whole frame, borders
# included (the window itself where no frame is said).
frame() {
  local id x y w h state l r t b
  id="$(window_of "$1")"
  [ -n "$id" ] || return 1
  read -r x y w h state <<<"$(inside "$id")"
  [ -n "$x" ] || return 1
  read -r l r t b <<<"$(extents "$id")"
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
frame_corner() { frame "$1" | cut -d' ' -f1,2; }
# titled TITLE: the window manager has framed it with a title bar (with none, shown).
titled() {
  local id
  id="$(window_of "$1")"
  [ "$1" = Kelvane ] && id="$table"
  [ -n "$id" ] || return 1
  [ "$wm" = none ] && return 0
  local l r t b
  read -r l r t b <<<"$(extents "$id")"
  [ "${t:-0}" -gt 0 ] && xprop -id "$id" WM_STATE 2>/dev/null | grep -q "window state: Normal"
}
# on_screen TITLE: its whole frame on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<<"$(frame "$1")"
  [ -n "$x" ] && ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height))
}
# placed_corner TITLE: where the program last placed the window's frame (its trace).
placed_corner() { sed -n "s/^kelvane: placed $1 frame \([0-9-]*\) \([0-9-]*\) .*/\1 \2/p" "$work/output.txt" | tail -n1; }
placings() { grep -c "^kelvane: placed $1 frame" "$work/output.txt"; }
# stands_at TITLE "X Y": shown, framed, its frame's corner there.
stands_at() { titled "$1" && [ "$(frame_corner "$1")" = "$2" ]; }
placed_by_frame() { [ -n "$(placed_corner "$1")" ] && stands_at "$1" "$(placed_corner "$1")"; }
# where TITLE: where the window stands, for the messages; a window not
# shown, as the X server and the window manager have it.
declare -A ids
remember() { ids[$1]="$(window_of "$1")"; }
where() {
  local id="${ids[$1]:-}"
  if [ -n "$(window_of "$1")" ]; then
    echo "frame $(frame "$1") (extents '$(extents "$(window_of "$1")")')"
  elif [ -n "$id" ] && ! xwininfo -id "$id" >/dev/null 2>&1; then
    echo "not shown (its window destroyed)"
  elif [ -n "$id" ]; then
    echo "not shown ($(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*Map State: //p')," \
      "$(xprop -id "$id" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p' | sed 's/^$/no WM_STATE/'))"
  else
    echo "not shown"
  fi
}

# What each window manager can give the program's small windows, and so
# what they must end with: a title bar that moves them; a close box on
# the palettes and tool windows (the warning asks for none); on Control,
# the Game Counter and the warning no maximise box (they have a fixed
# size) and no minimise box, where the window manager leaves it off when
# asked. What each gives them, found by trying (left, right, top, bottom
# border; the boxes besides moving):
#
#   window manager  borders      palettes   warning
#   kwin            0 0 41 0     close      minimise (any dialog that takes
#                                           the keyboard; hints are not read)
#   mutter          0 0 35 0     close      -
#   metacity        0 0 35 0     close      -
#   xfwm4           5 5 29 5     close      close
#   openbox         1 1 20 1     close      close
#   icewm           5 5 24 5     close      -
#
# (The card palette and the tool windows ask for a minimise box too.)
forbidden_on() {
  case "$1:$wm" in
    "Statistical Warning:kwin") echo MAXIMIZE_HORZ MAXIMIZE_VERT ;;
    Control:* | "Game Counter:"* | "Statistical Warning:"*) echo MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT ;;
  esac
}
# framed_as_asked TITLE: framed with a title bar, and the boxes above.
framed_as_asked() {
  local id allowed action
  id="$(window_of "$1")"
  titled "$1" || return 1
  allowed=" $(actions "$id") "
  [[ "$allowed" == *" MOVE "* ]] || return 1
  [ "$1" = "Statistical Warning" ] || [[ "$allowed" == *" CLOSE "* ]] || return 1
  for action in $(forbidden_on "$1"); do
    [[ "$allowed" == *" $action "* ]] && return 1
  done
  return 0
}
# check_frame TITLE: framed as asked and, unless it is the warning, standing
# where the program placed it. Its frame is told for the record.
check_frame() {
  local title="$1" id
  remember "$title"
  [ "$wm" = none ] && return 0
  id="$(window_of "$title")"
  if ! wait_for "$settle_limit" framed_as_asked "$title"; then
    failed "$title has not the frame asked for (a title bar that moves, a close box but on the warning," \
      "none of: $(forbidden_on "$title")): extents '$(extents "$id")', actions: $(actions "$id")"
  fi
  echo "frame of $title: extents $(extents "$id"); actions $(actions "$id")"
  if [ "$title" != "Statistical Warning" ] && ! wait_for "$settle_limit" placed_by_frame "$title"; then
    failed "$title's frame stands at $(frame_corner "$title"), placed at $(placed_corner "$title")"
  fi
}

# The program's windows from the bottom of the stack up: the window
# manager's list, or with none the X server's own order of the top-level
# windows (xwininfo lists them from the top down).
stacking() {
  if [ "$wm" = none ]; then
    xwininfo -root -children | awk '/^ +0x/ { print $1 }' | tac
  else
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' | tr -d ' '
  fi
}
hex() { printf '0x%x' "$1"; }
# above TITLE: the window stands above the table in the stacking order.
above_table() {
  local order top bottom
  order="$(stacking)"
  top="$(echo "$order" | grep -n -x "$(hex "$(window_of "$1")")" | cut -d: -f1)"
  bottom="$(echo "$order" | grep -n -x "$(hex "$table")" | cut -d: -f1)"
  [ -n "$top" ] && [ -n "$bottom" ] && [ "$top" -gt "$bottom" ]
}
active_is() { [ "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# //p' | cut -d, -f1)" = "$(hex "$1")" ]; }

# The program's windows.
windows=("Kelvane" "Control" "Game Counter" "Card Palette" "Statistical Warning" "Short Session Analysis"
  "Bankruptcy Analysis")
# snapshot: the screen's windows as they stand: where each stands, which
# of the program's are shown, in which order, and which one is active.
snapshot() {
  # (Three looks at the whole screen: a look per window would cost a busy
  # machine more than the wait.)
  xwininfo -root -tree 2>/dev/null
  xdotool search --onlyvisible --classname kelvane 2>/dev/null
  xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW 2>/dev/null
}
# settled: the program's windows have not changed for a second and a half.
# Waited for where a fault shows as a change that comes late (a window
# raised, hidden or moved by the window manager after the step), so a slow
# machine can only miss such a fault, never make a sound run fail.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
settled() {
  local now
  now="$(snapshot)"
  if [ "$now" != "$last_look" ]; then
    last_look="$now"
    same_since="$(now_ms)"
    return 1
  fi
  (($(now_ms) - same_since >= 1500))
}
settle() {
  last_look=""
  wait_for "$limit" settled || fail "the program's windows never stopped changing"
}

# --- the table ---------------------------------------------------------------------------

# The table's 800 x 600 area fills the window below its menu bar.
area_origin() {
  local x y w h state
  read -r x y w h state <<<"$(inside "$table")"
  echo "$x $((y + h - 600))"
}
# covered X Y [TITLE]: the point of the screen is under one of the
# program's other windows (but the one named), or within 24 pixels of its
# frame: KWin's frames take the clicks of a band around them that they do
# not draw (to resize the window by).
covered() {
  local title x y w h m=24
  for title in "${windows[@]}"; do
    [ "$title" = Kelvane ] || [ "$title" = "${3:-}" ] && continue
    read -r x y w h <<<"$(frame "$title" 2>/dev/null)"
    [ -n "$x" ] && (($1 >= x - m && $1 < x + w + m && $2 >= y - m && $2 < y + h + m)) && return 0
  done
  return 1
}
# click_table AREA_POINTS...: a click at the first of the points of the
# table's area ("X,Y") that no other window of the program covers.
click_table() {
  local ax ay point
  read -r ax ay <<<"$(area_origin)"
  for point in "$@"; do
    if ! covered $((ax + ${point%,*})) $((ay + ${point#*,})); then
      xdotool mousemove $((ax + ${point%,*})) $((ay + ${point#*,})) click 1
      return 0
    fi
  done
  return 1
}
cards=(172,410 286,410 400,410 514,410 628,410)
empty_parts=(60,420 740,420 60,330 740,330 20,460 780,460 10,380 790,380)

# menu_open: a menu of the program is shown (a window of its own that no
# window manager frames).
menu_open() {
  local id
  for id in $(xwininfo -root -children | awk '/"kelvane"/ { print $1 }'); do
    xwininfo -id "$id" | grep -q "Override Redirect State: yes" && xwininfo -id "$id" | grep -q "IsViewable" \
      && return 0
  done
  return 1
}
menu_closed() { ! menu_open; }
# open_menu TITLE: opened by a click on its title in the menu bar, where
# the program traced it (in the table window).
open_menu() {
  local x y w h
  read -r x y w h <<<"$(sed -n "s/^kelvane: menu $1 at \([0-9 ]*\)$/\1/p" "$work/output.txt" | tail -n1)"
  [ -n "$x" ] || fail "the menu bar's title $1 was not traced"
  xdotool mousemove --window "$table" $((x + w / 2)) $((y + h / 2)) click 1
  wait_for "$settle_limit" menu_open || fail "a click on the title $1 opened no menu"
}
# switch_game KEYS GAME: the Games menu opened by a click, the game chosen
# with the keys; waits for the switch.
switch_game() {
  local before
  before="$(readies)"
  open_menu Games
  xdotool key --delay 80 $1
  wait_for "$limit" ready_after "$before" "status 0, game $2\$" || fail "no switch to game $2 (last: $(last_ready))"
}
# The Tools menu's windows, by their place in it.
open_tool() {
  open_menu Tools
  xdotool key --delay 80 $2
  wait_for "$limit" window_shown "$1" || fail "no $1 window from the Tools menu"
}
# focus_table: the keyboard given to the table as a player gives it, with
# a click (a window manager may have left the keyboard nowhere when a
# palette hid); with none, by the test.
focus_table() {
  if [ "$wm" = none ]; then
    xdotool windowfocus --sync "$table" >/dev/null 2>&1
  else
    click_table "${empty_parts[@]}" || fail "no empty part of the table is left uncovered"
  fi
}
# key_sync: a key that the table traces and that changes nothing (the card
# keys in status 0), typed to the table: once it is traced, the table has
# taken every key typed before it.
key_sync() {
  local before
  before="$(readies)"
  focus_table
  press 1
  wait_for "$settle_limit" ready_after "$before" "status 0," || failed "the table does not take the keys (last: $(last_ready))"
}

# --- the card palette ---------------------------------------------------------------------

section "the card palette"
check_frame "Card Palette"
# The palette's Close button (its middle, 199 by 98 from the window's corner).
xdotool mousemove --window "$(window_of "Card Palette")" 199 98 click 1
palette_gone() { [ -z "$(window_of "Card Palette")" ]; }
wait_for "$limit" palette_gone || fail "the card palette did not close"

# --- Control and the Game Counter -----------------------------------------------------------

section "Control and the Game Counter"
press ctrl+6
wait_for "$limit" window_shown "Control" || fail "no Control palette after Ctrl+6"
check_frame "Control"
press ctrl+k
wait_for "$limit" window_shown "Game Counter" || fail "no Game Counter after Ctrl+K"
check_frame "Game Counter"

palettes=("Control" "Game Counter")
shortcut_of() { case "$1" in Control) echo ctrl+6 ;; "Game Counter") echo ctrl+k ;; esac; }
# hide_and_show TITLE [placed]: hidden and shown again by its shortcut; it
# must come back where it stood. With "placed", when other windows were
# opened since it was placed: where the program placed it for them, wholly
# on the screen.
hide_and_show() {
  local title="$1" mode="${2:-}" id at
  id="$(window_of "$title")"
  if [ -z "$id" ]; then
    failed "the $title palette to be hidden and shown is not shown ($(where "$title"))"
    return
  fi
  at="$(frame_corner "$title")"
  press "$(shortcut_of "$title")"
  # Hidden, and let go of by the window manager: the root window's child
  # again. (X tells the program of that before it tells it of the next key.)
  let_go() {
    [ -z "$(window_of "$title")" ] && xwininfo -id "$id" -tree 2>/dev/null | grep -q "Parent window id: .*(the root window)"
  }
  wait_for "$settle_limit" let_go || fail "$(shortcut_of "$title") did not hide the $title palette"
  press "$(shortcut_of "$title")"
  wait_for "$settle_limit" window_shown "$title" || fail "$(shortcut_of "$title") did not show the $title palette again"
  if [ "$mode" = placed ]; then
    placed_whole() { placed_by_frame "$title" && on_screen "$title"; }
    wait_for "$settle_limit" placed_whole \
      || failed "the $title palette, hidden and shown with the tool windows open, has $(where "$title")," \
        "placed last at $(placed_corner "$title")"
    return
  fi
  wait_for "$settle_limit" stands_at "$title" "$at" \
    || failed "the $title palette that stood at $at came back hidden and shown at $(frame_corner "$title")"
}
hide_and_show "Control"
hide_and_show "Game Counter"

# --- a game switch ---------------------------------------------------------------------

# follows_switch KEYS GAME TITLES...: the game switched; each palette
# named, which the player has not moved, placed again by the program (a
# new placing traced) and standing there.
follows_switch() {
  local keys="$1" game="$2" title
  shift 2
  local -A before
  for title in "$@"; do before[$title]="$(placings "$title")"; done
  switch_game "$keys" "$game"
  for title in "$@"; do
    placed_again() { [ "$(placings "$title")" -gt "${before[$title]}" ] && placed_by_frame "$title"; }
    wait_for "$settle_limit" placed_again \
      || failed "the $title palette, not moved, did not follow the switch to game $game: placed" \
        "$(($(placings "$title") - ${before[$title]})) times since, last at $(placed_corner "$title"); $(where "$title")"
  done
}
# A game with more pay rows, and back.
to_more_rows() { follows_switch "Down Down Return" 2 "$@"; }
to_fewer_rows() { follows_switch "Down Return" 1 "$@"; }
section "a game switch"
to_more_rows "Control" "Game Counter"

# --- the window manager replaced ----------------------------------------------------------

if [ "$wm" != none ]; then
  section "the window manager replaced"
  replace_wm
  for title in "${palettes[@]}"; do
    wait_for "$limit" titled "$title" || failed "the $title window was not framed again after the window manager was replaced"
  done
fi
# (Back to a game with fewer rows: with no window manager to replace, too.)
to_fewer_rows "Control" "Game Counter"

# --- quick presses ----------------------------------------------------------------------

# A hundred quick presses of a palette's shortcut leave it shown (an even
# number), framed, wholly on the screen and where it stood.
quick_presses() {
  local title="$1" at keys
  at="$(frame_corner "$title")"
  keys="$(printf "$(shortcut_of "$title") %.0s" $(seq 100))"
  focus_table
  xdotool key --delay 1 $keys
  # The card key typed after them is traced once the table has taken them.
  key_sync
  # (And where the program placed it: one taken for a place the player
  # chose no longer follows the game.)
  settled_right() { stands_at "$title" "$at" && on_screen "$title" && [ "$(placed_corner "$title")" = "$at" ]; }
  if ! wait_for "$settle_limit" settled_right; then
    failed "after 100 quick $(shortcut_of "$title") the $title palette that stood at $at has $(where "$title")," \
      "placed last at $(placed_corner "$title")"
    still_runs "during the quick presses"
    # Shown again, for the checks after this one.
    if [ -z "$(window_of "$title")" ]; then
      press "$(shortcut_of "$title")"
      wait_for "$limit" window_shown "$title" || fail "$(shortcut_of "$title") did not show the $title palette again"
      echo "(one more $(shortcut_of "$title") showed the $title palette: the program had taken it for hidden)"
    fi
  fi
}
section "quick presses"
quick_presses "Control"
quick_presses "Game Counter"

# --- the warning ------------------------------------------------------------------------

# Hands until one whose five cards held are not the best play: the draw
# stops with the warning. A hand that ends is collected, if it won.
warned() { [ -n "$(window_of "Statistical Warning")" ]; }
warning_gone() { ! warned; }
drawn_or_warned() { warned || ready_after "$drawn" "status [03],"; }
ended_hand() {
  if last_ready | grep -q "status 3,"; then
    local before
    before="$(readies)"
    press z
    wait_for "$limit" ready_after "$before" "status 0," || fail "the win was not collected (last: $(last_ready))"
  fi
}
section "hands until the warning"
for title in "${palettes[@]}"; do
  [ -n "$(window_of "$title")" ] || failed "the $title palette is $(where "$title") before the hands"
done
for _ in $(seq 30); do
  before="$(readies)"
  press Return
  wait_for "$limit" ready_after "$before" "status 2," || fail "no cards dealt (last: $(last_ready))"
  press 1 2 3 4 5
  drawn="$(readies)"
  press Return
  wait_for "$limit" drawn_or_warned || fail "neither a draw nor the warning (last: $(last_ready))"
  warned && break
  ended_hand
done
warned || fail "no Statistical Warning after thirty hands held whole"
check_frame "Statistical Warning"

# A click on a card while the warning is up (the warning stays modal: the
# card keeps its hold), then Escape to whatever has the keyboard: the
# warning closes and the hand waits for its draw. After that, with nothing
# focused by the test, the table takes every key: Ctrl+6 hides and shows
# Control, and Return draws the same missed hand, which brings the warning
# again.
section "a click on the table during the warning"
control_was_shown="$(window_of "Control")"
[ -n "$control_was_shown" ] || failed "Control is $(where "Control") when the warning is up"
click_table "${cards[@]}" || fail "every card is covered"
xdotool key Escape
wait_for "$settle_limit" warning_gone || fail "Escape after a click on the table did not close the warning"
wait_for "$limit" ready_after "$drawn" "status 2," || fail "the hand was drawn after a retry (last: $(last_ready))"
xdotool key ctrl+6
control_hidden() { [ -z "$(window_of "Control")" ]; }
if [ -z "$control_was_shown" ]; then
  :
elif ! wait_for "$settle_limit" control_hidden; then
  failed "after a click on the table during the warning, Ctrl+6 did not hide Control"
else
  xdotool key ctrl+6
  wait_for "$settle_limit" window_shown "Control" \
    || failed "after a click on the table during the warning, Ctrl+6 did not show Control again"
fi
drawn="$(readies)"
xdotool key Return
if ! wait_for "$settle_limit" warned; then
  if ready_after "$drawn" "status [03],"; then
    failed "after a click on the table during the warning, Return drew the missed hand without the warning"
  else
    failed "after a click on the table during the warning, Return did not bring the warning again" \
      "(last: $(last_ready))"
    # The table clicked, as a player would do then.
    click_table "${empty_parts[@]}" || fail "no empty part of the table is left uncovered"
    drawn="$(readies)"
    press Return
    wait_for "$limit" drawn_or_warned || fail "neither a draw nor the warning (last: $(last_ready))"
  fi
fi

# Escape answers "No, I don't. I'll retry.": the hand waits for its draw.
# Then the pointer goes away from every window, as when the player reaches
# for the keyboard: with no window manager, keys then go where the program
# put the keyboard, and nowhere if it put it nowhere.
if warned; then
  xdotool windowfocus --sync "$(window_of "Statistical Warning")" >/dev/null 2>&1
  xdotool key Escape
  wait_for "$limit" warning_gone || fail "Escape did not close the warning"
  wait_for "$limit" ready_after "$drawn" "status 2," || fail "the hand was drawn after a retry (last: $(last_ready))"
  xdotool mousemove "$((screen_width - 5))" "$((screen_height - 5))"
  # Card 1 let go, by a key typed to whatever has the keyboard.
  before="$(readies)"
  xdotool key 1
  keys_heard() { ready_after "$before" "status 2,"; }
  wait_for "$settle_limit" keys_heard \
    || failed "the table does not take the keys after the warning closed (last: $(last_ready))"
fi
# The hand drawn: answered "Yes, I want to continue." should it be missed.
if last_ready | grep -q "status 2,"; then
  drawn="$(readies)"
  press Return
  wait_for "$limit" drawn_or_warned || fail "neither a draw nor the warning (last: $(last_ready))"
  if warned; then
    xdotool mousemove --window "$(window_of "Statistical Warning")" 110 155 click 1
    wait_for "$limit" ready_after "$drawn" "status [03]," || fail "the hand was not drawn after Yes (last: $(last_ready))"
  fi
fi
ended_hand

# --- the tool windows -------------------------------------------------------------------

section "the tool windows"
open_tool "Short Session Analysis" "Down Return"
open_tool "Bankruptcy Analysis" "Down Down Return"
tools=("Short Session Analysis" "Bankruptcy Analysis")
for title in "${tools[@]}"; do check_frame "$title"; done

# No palette's whole frame overlaps another palette's, nor, on a screen
# wide enough for them all beside the table, a tool window's (the table's
# aside: on a small screen they must go over it, and the tool windows over
# the palettes).
apart() {
  local title other a b others=("${palettes[@]}")
  ((screen_width >= 1366)) && others+=("${tools[@]}")
  for title in "${palettes[@]}"; do
    read -r -a a <<<"$(frame "$title")"
    if [ "${#a[@]}" -ne 4 ]; then
      failed "$1: the $title palette is $(where "$title")"
      continue
    fi
    for other in "${others[@]}"; do
      [ "$other" = "$title" ] && continue
      read -r -a b <<<"$(frame "$other")"
      [ "${#b[@]}" -eq 4 ] || continue
      if ((a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3])); then
        failed "$1: the $title palette's frame (${a[*]}) overlaps the $other window's frame (${b[*]})"
      fi
    done
  done
}
settle
apart "with the tool windows opened"
# Shown again, placed for the tool windows; shown again once more, where
# they stood.
hide_and_show "Control" placed
hide_and_show "Game Counter" placed
hide_and_show "Control"
hide_and_show "Game Counter"
to_more_rows "Control" "Game Counter"
settle
apart "after a game switch with the tool windows open"

# Not modal: the table takes keys while they are open.
before="$(readies)"
press 1
wait_for "$settle_limit" ready_after "$before" "status 0," \
  || failed "the table does not take the keys while the tool windows are open (last: $(last_ready))"

# The table clicked (its menu bar's title, the menu closed with Escape, an
# empty part of the table): the tool windows stay above it, their title
# bars and close boxes in sight.
open_menu Tools
xdotool key Escape
wait_for "$settle_limit" menu_closed || failed "Escape did not close the Tools menu"
click_table "${empty_parts[@]}" || fail "no empty part of the table is left uncovered"
[ "$wm" = none ] || wait_for "$settle_limit" active_is "$table" || failed "a click on the table did not activate it"
settle
for title in "${tools[@]}"; do
  if [ -z "$(window_of "$title")" ]; then
    failed "when the table was clicked, the $title window is $(where "$title")"
  elif ! above_table "$title"; then
    failed "the $title window went below the table when the table was clicked"
  fi
done

# A tool window activated by a click on its body: the palettes stay shown
# where they stood, and so once the table is active again.
declare -A stood
for title in "${palettes[@]}"; do stood[$title]="$(frame_corner "$title")"; done
# (Brought up first, should the check above have found it below the table.)
tool="${ids[Short Session Analysis]}"
if [ "$wm" = none ]; then
  xdotool windowraise "$tool"
else
  xdotool windowactivate "$tool" 2>/dev/null
  wait_for "$settle_limit" active_is "$tool" || failed "the window manager did not activate the Short Session Analysis window"
fi
xdotool mousemove --window "$tool" 60 13 click 1
settle
for title in "${palettes[@]}"; do
  stands_at "$title" "${stood[$title]}" \
    || failed "while a tool window is active, the $title palette that stood at ${stood[$title]} has $(where "$title")"
done
click_table "${empty_parts[@]}" || fail "no empty part of the table is left uncovered"
settle
for title in "${palettes[@]}"; do
  stands_at "$title" "${stood[$title]}" \
    || failed "with the table active again, the $title palette that stood at ${stood[$title]} has $(where "$title")"
done

# --- a palette the player moved ------------------------------------------------------------

if [ "$wm" != none ]; then
  section "a palette the player moved"
  # Dragged by its title bar, as a player does, towards the screen's
  # bottom left corner: pressed on the title bar, moved a little, and once
  # the window manager has the frame follow the pointer, moved on and let
  # go there.
  read -r x y w h <<<"$(frame "Control")"
  read -r l r t b <<<"$(extents "$(window_of "Control")")"
  # near X Y: the frame's corner there, or a little aside (a window
  # manager may snap it to an edge).
  near() {
    local fx fy
    read -r fx fy <<<"$(frame_corner "Control")"
    [ -n "$fx" ] && (((fx - $1) ** 2 + (fy - $2) ** 2 <= 30 ** 2))
  }
  left_place() { [ "$(frame_corner "Control")" != "$x $y" ]; }
  drag_done() { left_place && titled Control; }
  if [ -z "$x" ] || [ -z "$t" ]; then
    failed "the Control palette to be dragged is $(where "Control")"
  elif ((y + t / 2 < 0)); then
    failed "the Control palette cannot be dragged: its title bar is above the screen (its frame at $x $y)"
  else
    # (Where no other window's frame is near: under KWin, a frame beside
    # it may take the press.)
    grab_y=$((y + t / 2))
    for grab_x in $((x + w / 2 - 40)) $((x + 60)) $((x + w - 120)); do
      covered "$grab_x" "$grab_y" Control || break
    done
    # (Within the work area: a window manager's panel may take the bottom.)
    read -r wa_x wa_y wa_w wa_h <<<"$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')"
    [ -n "${wa_h:-}" ] || { wa_x=0; wa_y=0; wa_h=$screen_height; }
    to_x=$((grab_x - x + wa_x + 10))
    to_y=$((grab_y - y + wa_y + wa_h - h - 10))
    # (Several small moves: some window managers start the drag at one
    # beyond a few pixels, and have the frame follow from the next.)
    xdotool mousemove "$grab_x" "$grab_y" mousedown 1
    for step in 1 2 3 4 5 6; do xdotool mousemove $((grab_x - 4 * step)) $((grab_y + 4 * step)); done
    if wait_for "$settle_limit" left_place; then
      xdotool mousemove "$to_x" "$to_y"
      wait_for "$settle_limit" near "$((to_x - grab_x + x))" "$((to_y - grab_y + y))"
    fi
    xdotool mouseup 1
    if ! wait_for "$settle_limit" drag_done; then
      failed "the Control palette could not be dragged by its title bar from $x $y (pressed at $grab_x $grab_y)"
    else
      # Where the player put it, it stays: through a game switch, and
      # hidden and shown again.
      settle
      moved_to="$(frame_corner "Control")"
      to_fewer_rows "Game Counter"
      wait_for "$settle_limit" stands_at "Control" "$moved_to" \
        || failed "the Control palette the player moved to $moved_to stands at $(frame_corner "Control") after a game switch"
      hide_and_show "Control"
    fi
  fi
fi

section "the end"
press ctrl+q
ended_cleanly "after Ctrl+Q"
if [ "${#failures[@]}" -gt 0 ]; then
  report
  exit 1
fi
echo "PASS ($wm $screen)"
