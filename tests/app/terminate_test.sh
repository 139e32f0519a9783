#!/usr/bin/env bash
# The real program, on the offscreen platform, ended by SIGTERM, SIGINT or
# SIGHUP as a session's end or a terminal's Ctrl+C ends it: it must close as
# its Quit command does, with status 0 and the resume file written once.
# SIGTERM also while the start-up's messages about damaged files are up:
# the message closes, the start-up reads on without showing more, and the
# resume file written keeps the credits it held.
#
#   terminate_test.sh PROGRAM
#
# Every wait is for a condition, with a limit no loaded machine reaches.
set -uo pipefail

program="$1"
folder="$(cd "$(dirname "$program")" && pwd)"
work="$(mktemp -d)"
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/waiting.sh"
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
said() { grep -q "$1" "$run/output.txt" 2>/dev/null; }
fail() {
  echo "FAIL: $*"
  echo "--- program output"
  cat "$run/output.txt" 2>/dev/null
  exit 1
}

# start NAME: the program in a folder of its own, its output traced.
start() {
  run="$work/$1"
  mkdir -p "$run/home"
  cp "$program" "$run/kelvane"
  for shipped in Hands Resources; do
    [ -e "$folder/$shipped" ] && ln -s "$folder/$shipped" "$run/$shipped"
  done
  [ -n "${2:-}" ] && "$2" "$run"
  (cd "$run" && HOME="$run/home" XDG_DATA_HOME="$run/home/data" QT_QPA_PLATFORM=offscreen \
    KELVANE_TRACE_FILES=1 KELVANE_STARTUP_TIMING=1 exec ./kelvane >"$run/output.txt" 2>&1) &
  app_pid=$!
}

# end SIGNAL: the program, sent the signal, ends by itself with status 0,
# having written the resume file once.
end() {
  kill "-$1" "$app_pid"
  wait_for "$limit" ended || fail "the program did not end on SIG$1"
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "SIG$1 ended the program with status $status"
  local saves
  saves="$(grep -c "kelvane: files Write_Resume" "$run/output.txt")"
  [ "$saves" -eq 1 ] || fail "after SIG$1 the resume file was written $saves times, not once"
  [ -s "$run/Resume" ] || fail "no resume file after SIG$1"
}

for signal in TERM INT HUP; do
  start "$signal"
  wait_for "$limit" said "table painted" || fail "the table was not painted"
  ended && fail "the program ended before the signal"
  end "$signal"
done

# A DefaultPay the program cannot read, and the resume file the first run
# wrote with 777 credits and a wrong third line: two messages at start, the
# first of them up when the signal is handled (one that comes before waits
# for the event loop of that message).
damaged() {
  printf '1,abc,def\n' >"$1/DefaultPay"
  sed -e '1s/.*/777/' -e '3s/.*/999/' "$work/TERM/Resume" >"$1/Resume"
}
start startup damaged
# The handler is in place once the window is made.
wait_for "$limit" said "kelvane: window at" || fail "the window was not made"
end TERM
said "table drawn" || fail "the start-up did not finish"
said "Illeagal Resume Data but modified. -R3" || fail "the second message did not go to standard error"
credits="$(head -n1 "$run/Resume")"
[ "$credits" = "777" ] || fail "the resume file holds $credits credits, not the 777 it held"
echo "PASS"
