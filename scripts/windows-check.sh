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

build="build-windows"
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

# Each suite is one CTest test run through Wine; windows-summary.py counts them from CTest's
# and GoogleTest's reports.
log="$build/windows-check.log"
junit="$PWD/$build/windows-check.xml"
results="$build/gtest-results"
rm -rf "$results" "$junit"
mkdir -p "$results"
export GTEST_OUTPUT="xml:Z:$PWD/$results/"
status=0
ctest --preset windows --output-junit "$junit" >"$log" 2>&1 || status=$?
"$wineserver" -w

counted=0
summary="$(scripts/windows-summary.py "$junit" "$results")" || counted=$?
if [ "$status" -ne 0 ] || [ "$counted" -ne 0 ]; then
  echo "--- output of the failing suites (whole log: $log) ---"
  grep -E '^[0-9]+: |Test +#' "$log" | grep -vE '\[ +(OK|RUN) +\]' | tail -n 200
  status=1
fi
echo "Windows (MinGW-w64, Wine) suites of the Qt-free libraries:"
echo "$summary"
exit "$status"
