#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of the Windows build that this Linux machine can check: the Qt-free libraries
# (engine, parsing and formatting cores, table geometry) and their GoogleTest suites,
# cross-compiled with MinGW-w64 with warnings as errors and run under Wine. Installs what is
# missing from Debian's packages first. Prints each suite's counts and a last line
# "windows-check: N passed, N failed"; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --windows

build=build-windows
jobs="$(nproc)"
cmake --preset windows >/dev/null
if ! cmake --build --preset windows --parallel "$jobs"; then
  echo "windows-check: the cross build failed (see above)"
  exit 1
fi

# A Wine prefix of our own, made without a display and without the .NET and HTML engines
# that no test needs (their installers would otherwise be offered).
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$wineserver" -w
fi

# Each suite is one CTest test run through Wine; its GoogleTest summary gives the counts.
log="$build/windows-check.log"
status=0
ctest --preset windows >"$log" 2>&1 || status=$?
"$wineserver" -w

summary="$(awk '
  /^ *Start +[0-9]+: / { sub(":", "", $2); name[$2] = $3; order[++n] = $2 }
  match($0, /^[0-9]+: \[  PASSED  \] [0-9]+ tests?/) {
    split($0, f, " "); passed[f[1] + 0] = f[5]
  }
  match($0, /^[0-9]+: \[  FAILED  \] [0-9]+ tests?, listed below/) {
    split($0, f, " "); failed[f[1] + 0] = f[5]
  }
  match($0, /^[0-9]+: \[  SKIPPED \] [0-9]+ tests?, listed below/) {
    split($0, f, " "); skipped[f[1] + 0] = f[5]
  }
  match($0, /^[0-9]+\/[0-9]+ Test +#[0-9]+: /) {
    id = $0; sub(/^.*Test +#/, "", id); sub(/:.*/, "", id)
    result[id] = ($0 ~ / Passed /) ? "ok" : "FAILED"
  }
  END {
    total_passed = 0; total_failed = 0
    for (i = 1; i <= n; ++i) {
      id = order[i]
      summarised = (id in passed) || (id in failed)
      p = passed[id] + 0; fl = failed[id] + 0; s = skipped[id] + 0
      note = ""
      if (!summarised) {
        # No summary from GoogleTest: the program did not build, start or finish.
        fl = (fl > 0) ? fl : 1; note = " (no GoogleTest summary: did not run to the end)"
      } else if (result[id] != "ok" && fl == 0) {
        fl = 1; note = " (the program failed after its tests)"
      }
      if (s > 0) note = note " (" s " skipped)"
      printf "  %-22s %s  %d passed, %d failed%s\n", name[id], (fl == 0 ? "ok    " : "FAILED"), p, fl, note
      total_passed += p; total_failed += fl
    }
    if (n == 0) { print "  no suite ran"; total_failed = 1 }
    printf "windows-check: %d passed, %d failed\n", total_passed, total_failed
  }' "$log")"

if [ "$status" -ne 0 ] || [[ "$(tail -n 1 <<<"$summary")" != *" 0 failed" ]]; then
  echo "--- output of the failing suites (whole log: $log) ---"
  grep -E '^[0-9]+: |Test +#' "$log" | grep -vE '\[ +(OK|RUN) +\]' | tail -n 200
  status=1
fi
echo "Windows (MinGW-w64, Wine) suites of the Qt-free libraries:"
echo "$summary"
exit "$status"
