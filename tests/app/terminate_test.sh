#!/usr/bin/env bash
# The real program, on the offscreen platform, ended by SIGTERM, SIGINT or
# SIGHUP as a session's end or a terminal's Ctrl+C ends it: it must close as
# its Quit command does, with status 0 and the resume file written once.
#
#   terminate_test.sh PROGRAM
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

for signal in TERM INT HUP; do
  run="$work/$signal"
  mkdir -p "$run/home"
  cp "$program" "$run/kelvane"
  for shipped in Hands Resources; do
    [ -e "$folder/$shipped" ] && ln -s "$folder/$shipped" "$run/$shipped"
  done
  (cd "$run" && HOME="$run/home" XDG_DATA_HOME="$run/home/data" QT_QPA_PLATFORM=offscreen \
    KELVANE_TRACE_FILES=1 KELVANE_STARTUP_TIMING=1 exec ./kelvane >"$run/output.txt" 2>&1) &
  app_pid=$!
  for _ in $(seq 150); do
    grep -q "table painted" "$run/output.txt" 2>/dev/null && break
    kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: the program ended before it opened"; cat "$run/output.txt"; exit 1; }
    sleep 0.2
  done
  kill "-$signal" "$app_pid"
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: the program did not end on SIG$signal"
    exit 1
  fi
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" -eq 0 ] || { echo "FAIL: SIG$signal ended the program with status $status"; cat "$run/output.txt"; exit 1; }
  saves="$(grep -c "kelvane: files Write_Resume" "$run/output.txt")"
  [ "$saves" -eq 1 ] || { echo "FAIL: after SIG$signal the resume file was written $saves times, not once"; exit 1; }
  [ -s "$run/Resume" ] || { echo "FAIL: no resume file after SIG$signal"; exit 1; }
done
echo "PASS"
