#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits until a process maps a visible top-level window on $DISPLAY, and prints its id:
#   wait-for-window.sh <pid> [<seconds>]
# The window is found by the process that owns it (_NET_WM_PID, which Qt sets), not by its
# title, so that nothing here changes with the game's version. Exits 1, saying why, when the
# process ends first or the deadline (30 s unless given) passes.
set -euo pipefail
pid="$1"
seconds="${2:-30}"
deadline=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
  id="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
  if [ -n "$id" ]; then
    echo "$id"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "wait-for-window: process $pid ended without showing a window" >&2
    exit 1
  fi
  sleep 0.1
done
echo "wait-for-window: process $pid showed no window within $seconds s" >&2
exit 1
