# Waiting on a condition, for the tests that drive the real program: each
# wait has a limit no loaded machine reaches, for a start or a step may take
# many seconds there. Sourced by the test scripts beside it.

limit=300  # seconds
poll="${poll:-0.1}"  # seconds between two looks

# wait_for SECONDS COMMAND...: until the command succeeds; false if it never did.
wait_for() {
  local seconds="$1" start=$SECONDS
  shift
  until "$@"; do
    ((SECONDS - start >= seconds)) && return 1
    sleep "$poll"
  done
}
