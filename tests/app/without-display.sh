#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Started with no display named, the program says so in one line on its error output, names
# both variables that would name one, opens nothing and exits with status 1 (not Qt's abort).
set -uo pipefail
program=$1
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
  echo "without-display: $*" >&2
  echo "--- error output:" >&2
  cat "$err" >&2
  exit 1
}

for empty in unset empty; do
  if [ "$empty" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>"$err"
  else
    env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$program" >"$out" 2>"$err"
  fi
  status=$?
  [ "$status" -eq 1 ] || fail "variables $empty: exit status $status, expected 1"
  [ ! -s "$out" ] || fail "variables $empty: wrote to standard output"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "variables $empty: expected one line"
  grep -q 'no display' "$err" || fail "variables $empty: the line does not say no display was found"
  grep -qw 'DISPLAY' "$err" && grep -qw 'WAYLAND_DISPLAY' "$err" ||
    fail "variables $empty: the line does not name DISPLAY and WAYLAND_DISPLAY"
done
echo "without-display: one line and status 1, with the variables unset and empty"
