#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Each variable that names where to show the window is enough on its own to get past the
# program's check for a display: DISPLAY alone (a plain X11 session), WAYLAND_DISPLAY alone,
# QT_QPA_PLATFORM alone. A display named but not there (a stale DISPLAY), on each platform
# that shows windows on a display, gets one line on the error output that names it, and
# status 1, not Qt's abort; so does a Wayland display where XDG_RUNTIME_DIR, the folder of
# its socket, is not set, with no word of the Wayland library's own, even where an X11
# display named is tried after it.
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
wayland="tevalune-absent-$$"
source "$(dirname "$0")/../../scripts/lib/x-session.sh"
private_runtime_dir "$work"
runtime="XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"

# The program with only the variables given, and no session type that would steer Qt's
# choice of platform.
alone() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    "$@" "$program" >"$out" 2>"$err"
}

# Rows: what the one line names, then the variables the program is given.
one_line_rows=(
  "DISPLAY=$display|$runtime DISPLAY=$display"
  "WAYLAND_DISPLAY=$wayland|$runtime WAYLAND_DISPLAY=$wayland"
  "DISPLAY=$display|$runtime QT_QPA_PLATFORM=xcb DISPLAY=$display"
  "WAYLAND_DISPLAY=$wayland|$runtime QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland"
  "WAYLAND_DISPLAY=$wayland|$runtime QT_QPA_PLATFORM=wayland-egl WAYLAND_DISPLAY=$wayland"
  "WAYLAND_DISPLAY=$wayland|WAYLAND_DISPLAY=$wayland"
  "WAYLAND_DISPLAY=$wayland|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$wayland"
  "WAYLAND_DISPLAY=$wayland|QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=$wayland"
  "DISPLAY=$display or WAYLAND_DISPLAY=$wayland|DISPLAY=$display WAYLAND_DISPLAY=$wayland"
)
for row in "${one_line_rows[@]}"; do
  named="${row%%|*}"
  read -r -a variables <<<"${row#*|}"
  alone "${variables[@]}"
  status=$?
  case="${row#*|}"
  [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1"
  [ ! -s "$out" ] || fail "$case: wrote to standard output"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$case: expected one line"
  grep -qF "tevalune: could not open the display named by $named" "$err" ||
    fail "$case: the line does not say that the display named by $named could not be opened"
done

# X11's platform asked for with no display named: nothing of ours to name, so Qt's own word.
{ alone "$runtime" QT_QPA_PLATFORM=xcb; } 2>/dev/null # Qt aborts, and the shell would say so
status=$?
[ "$status" -ne 0 ] || fail "QT_QPA_PLATFORM=xcb alone: exit status 0"
! grep -q 'named by *$' "$err" || fail "QT_QPA_PLATFORM=xcb alone: a line that names no display"
grep -qF 'qt.qpa.xcb' "$err" || fail "QT_QPA_PLATFORM=xcb alone: not Qt's own message"

# QT_QPA_PLATFORM alone: the program goes on to load the platform, which Qt's log of its
# plugins shows; then it is stopped, as it would run until its window is closed.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$runtime" QT_QPA_PLATFORM=offscreen \
  QT_LOGGING_RULES='qt.qpa.plugin=true' "$program" >"$out" 2>"$err" &
app=$!
loaded='Successfully loaded Qt platform plugin "offscreen"'
for ((i = 0; i < 600; i++)); do
  grep -qF "$loaded" "$err" && break
  kill -0 "$app" 2>/dev/null || fail "QT_QPA_PLATFORM=offscreen alone: the program ended"
  sleep 0.1
done
grep -qF "$loaded" "$err" || fail "QT_QPA_PLATFORM=offscreen alone: the platform was not loaded in 60 s"
echo "display-variables: each variable alone gets past the check; $display and an absent Wayland display get one line on every display platform"
