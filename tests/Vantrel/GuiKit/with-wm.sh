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
# A configuration of its own (none of the user's), and nothing of openbox's on the test's output.
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
manager=$!
taken=0
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    taken=1
    break
  fi
  if ! kill -0 "$manager" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
if [ "$taken" -ne 1 ]; then
  echo "with-wm.sh: the window manager did not take the screen" >&2
  kill "$manager" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
