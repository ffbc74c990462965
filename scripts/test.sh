#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a plain build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DTEVALUNE_TESTS=ON >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

# A short bounded fuzz of each target (see scripts/fuzz.sh for a longer run).
scripts/fuzz.sh

cmake -S . -B build-sanitize -DTEVALUNE_TESTS=ON -DTEVALUNE_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
