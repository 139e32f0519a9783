# Driving the real program as the test scripts beside it do: its windows
# found by their titles, the keys typed to the table, and the table's state
# as the program traces it (KELVANE_TRACE_STEPS). Sourced after waiting.sh
# by a script that starts the program as $app_pid with its output in
# $work/output.txt, found the table's window as $table and defines fail.

alive() { kill -0 "$app_pid" 2>/dev/null; }
# stop_program: the program, if it still runs, ended as a session's end
# ends it (it settles its hand on SIGTERM); one that hangs is killed.
stop_program() {
  if [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; then
    for _ in $(seq 20); do
      alive || break
      sleep 0.1
    done
    kill -KILL "$app_pid" 2>/dev/null
  fi
}
# window_of TITLE: the first visible window of that title, if any.
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
# window_shown TITLE: it is shown; fails the test if the program has ended.
window_shown() {
  alive || fail "the program ended before its $1 showed"
  [ -n "$(window_of "$1")" ]
}
# press KEYS: typed to the table, as to the window in front.
press() {
  xdotool windowfocus --sync "$table" >/dev/null 2>&1
  xdotool key --delay 80 "$@"
}

# The table's state when a step has ended: "kelvane: ready, status S, game K".
readies() { grep -c "^kelvane: ready" "$work/output.txt"; }
last_ready() { grep "^kelvane: ready" "$work/output.txt" | tail -n1; }
# ready_after COUNT PATTERN: a step has ended since COUNT were traced, and
# the last trace matches the pattern.
ready_after() {
  alive || fail "the program ended"
  [ "$(readies)" -gt "$1" ] && last_ready | grep -q -E "$2"
}

# ended_cleanly WHEN: the program ends by itself (WHEN says after what),
# with status 0 and no sanitizer or crash report.
ended_cleanly() {
  ended() { ! alive; }
  wait_for "$limit" ended || fail "the program did not end $1"
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  if grep -q -E "AddressSanitizer|runtime error|LeakSanitizer|Segmentation" "$work/output.txt"; then
    fail "a sanitizer or crash report"
  fi
}
