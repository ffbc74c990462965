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

# Each suite is one CTest test run through Wine. CTest's JUnit report says which ran to a
# pass; GoogleTest's own XML report, one per suite, gives its counts.
log="$build/windows-check.log"
junit="$PWD/$build/windows-check.xml"
results="$build/gtest-results"
rm -rf "$results" "$junit"
mkdir -p "$results"
export GTEST_OUTPUT="xml:Z:$PWD/$results/"
status=0
ctest --preset windows --output-junit "$junit" >"$log" 2>&1 || status=$?
"$wineserver" -w

count() { sed -n "s/.*<testsuites [^>]*\b$1=\"\([0-9]*\)\".*/\1/p" "$2" | head -n 1; }
summary=""
total_passed=0
total_failed=0
while read -r name result; do
  [ -n "$name" ] || continue
  report="$results/$name.xml"
  note=""
  if [ -f "$report" ]; then
    skipped="$(grep -c 'result="skipped"' "$report" || true)"
    failed="$(count failures "$report")"
    passed=$(($(count tests "$report") - failed - $(count disabled "$report") - skipped))
    if [ "$result" != run ] && [ "$failed" -eq 0 ]; then
      failed=1 note=" (the program failed after its tests)"
    fi
    [ "$skipped" -eq 0 ] || note+=" ($skipped skipped)"
  else
    passed=0 failed=1 note=" (no GoogleTest report: did not run to the end)"
  fi
  summary+="$(printf '  %-22s %s  %d passed, %d failed%s' "$name" \
    "$([ "$failed" -eq 0 ] && echo 'ok    ' || echo FAILED)" "$passed" "$failed" "$note")"$'\n'
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
done <<<"$(sed -n 's/.*<testcase name="\([^"]*\)".* status="\([a-z]*\)".*/\1 \2/p' "$junit" 2>/dev/null)"
[ -n "$summary" ] || { summary="  no suite ran"$'\n'; total_failed=1; }
summary+="windows-check: $total_passed passed, $total_failed failed"

if [ "$status" -ne 0 ] || [ "$total_failed" -ne 0 ]; then
  echo "--- output of the failing suites (whole log: $log) ---"
  grep -E '^[0-9]+: |Test +#' "$log" | grep -vE '\[ +(OK|RUN) +\]' | tail -n 200
  status=1
fi
echo "Windows (MinGW-w64, Wine) suites of the Qt-free libraries:"
echo "$summary"
exit "$status"
