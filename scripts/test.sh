#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test
# (presets in CMakePresets.json): the default build with a short run of every benchmark,
# clang-tidy over the program's code, a short fuzz of every fuzz target, and the tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer with assertions on. Warnings are
# errors in both test builds and in clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"

scripts/format-check.sh

cmake --preset default >/dev/null
cmake --build --preset default --parallel "$jobs"
ctest --preset default --parallel "$jobs"

# clang-tidy, and a short bounded fuzz of each target (see scripts/fuzz.sh for a longer run),
# side by side: a fuzzer keeps one core busy and leaves the other to clang-tidy.
scripts/tidy.sh build > build/tidy.log 2>&1 &
tidy=$!
scripts/fuzz.sh
if ! wait "$tidy"; then
  cat build/tidy.log
  echo "test: clang-tidy found faults" >&2
  exit 1
fi
head -1 build/tidy.log

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs"
