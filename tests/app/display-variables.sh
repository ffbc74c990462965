#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Each variable that names where to show the window is enough on its own to get past the
# program's check for a display: DISPLAY alone (a plain X11 session), WAYLAND_DISPLAY alone,
# QT_QPA_PLATFORM alone. A display named but not there (a stale DISPLAY) gets one line on the
# error output that names it, and status 1, not Qt's abort.
set -uo pipefail
program=$1
work=$(mktemp -d)
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
err="$work/err"
out="$work/out"

fail() {
  echo "display-variables: $*" >&2
  echo "--- error output:" >&2
  cat "$err" >&2
  exit 1
}

# A display number that no X server holds: no lock file, no socket, no abstract socket.
display=""
for ((n = 4000 + $$ % 1000; n < 6000; n++)); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
    ! grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || fail "found no free display number"
source "$(dirname "$0")/../../scripts/lib/x-session.sh"
private_runtime_dir "$work"

# The program with only the display variables given after this set, and no session type
# that would steer Qt's choice of platform.
alone=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

# A display named but not there: one line naming the variable and its value, status 1.
for named in "DISPLAY=$display" "WAYLAND_DISPLAY=tevalune-absent-$$"; do
  "${alone[@]}" "$named" "$program" >"$out" 2>"$err"
  status=$?
  [ "$status" -eq 1 ] || fail "$named alone: exit status $status, expected 1"
  [ ! -s "$out" ] || fail "$named alone: wrote to standard output"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$named alone: expected one line"
  grep -qF "could not open the display named by $named" "$err" ||
    fail "$named alone: the line does not say that the display named by $named could not be opened"
done

# QT_QPA_PLATFORM alone: the program goes on to load the platform, which Qt's log of its
# plugins shows; then it is stopped, as it would run until its window is closed.
"${alone[@]}" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.plugin=true' "$program" \
  >"$out" 2>"$err" &
app=$!
loaded='Successfully loaded Qt platform plugin "offscreen"'
for ((i = 0; i < 600; i++)); do
  grep -qF "$loaded" "$err" && break
  kill -0 "$app" 2>/dev/null || fail "QT_QPA_PLATFORM=offscreen alone: the program ended"
  sleep 0.1
done
grep -qF "$loaded" "$err" || fail "QT_QPA_PLATFORM=offscreen alone: the platform was not loaded in 60 s"
echo "display-variables: each variable alone gets past the check; $display and an absent Wayland display get one line"
