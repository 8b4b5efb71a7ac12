#!/usr/bin/env bash
# Runs a command on the display of $DISPLAY under a window manager (openbox), as on a desktop:
# the manager is started first and the command runs once it has taken the screen (it names
# itself on the root window); the manager ends with the command, whose status this returns.
# Without openbox the command runs alone, with a word on the error output.
set -uo pipefail
if ! command -v openbox >/dev/null; then
  echo "with-wm.sh: openbox is not installed: running without a window manager" >&2
  exec "$@"
fi
# A configuration of its own (none of the user's); what the manager says is kept apart and shown
# only when it does not take the screen. It is started again if it ends before it has.
said="$(mktemp "${TMPDIR:-/tmp}/with-wm-XXXXXX")"
trap 'rm -f "$said"' EXIT
taken=0
for attempt in 1 2 3; do
  openbox --sm-disable --config-file /dev/null >>"$said" 2>&1 &
  manager=$!
  for _ in $(seq 1 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      taken=1
      break 2
    fi
    if ! kill -0 "$manager" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
done
if [ "$taken" -ne 1 ]; then
  echo "with-wm.sh: the window manager did not take the screen:" >&2
  cat "$said" >&2
  exit 1
fi
# The manager's process, for a test that holds it up (a manager busy elsewhere).
VELMO_WM_PID="$manager" "$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
