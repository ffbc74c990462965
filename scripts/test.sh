#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's test command: installs what is missing, then runs every check the project has,
# in the order that docs/DEVELOPING.md lists, and stops at the first failure.
#
# clang-tidy and the fuzzers run beside the two test runs, which spend much of their time
# waiting on an X server; their logs are shown before the tests' own, which come last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"

scripts/format-check.sh
scripts/shell-check.sh
# Every file states its copyright and licence (COPYING, LICENSES/, .reuse/dep5).
reuse lint --quiet || { reuse lint | tail -n 20; exit 1; }

cmake --preset default >/dev/null
cmake --build --preset default --parallel "$jobs"
scripts/tidy.sh build >build/tidy.log 2>&1 &
tidy=$!
ctest --preset default --parallel "$jobs"
if ! wait "$tidy"; then
  cat build/tidy.log
  echo "test: clang-tidy found faults" >&2
  exit 1
fi
head -n 1 build/tidy.log

scripts/check-package.sh
scripts/check-reproducible.sh

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
# A short bounded fuzz of each target (see scripts/fuzz.sh for a longer run).
scripts/fuzz.sh >build-sanitize/fuzz.log 2>&1 &
fuzz=$!
tests=0
ctest --preset sanitize --parallel "$jobs" >build-sanitize/ctest.log 2>&1 || tests=$?
fuzzed=0
wait "$fuzz" || fuzzed=$?
cat build-sanitize/fuzz.log build-sanitize/ctest.log
[ "$fuzzed" -eq 0 ] || echo "test: a fuzz target failed" >&2
[ "$fuzzed" -eq 0 ] && [ "$tests" -eq 0 ]
