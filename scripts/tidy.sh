#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over the program's own code (engine/, platform/, window/, app/) with the checks
# of .clang-tidy, warnings as errors. Reads the compile commands of a configured and built
# default build (the window's sources include files that the build generates).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; build the default preset first" >&2
  exit 1
fi
# Our sources, and the headers that are ours: not the ones the build generates, nor Qt's.
ours="$PWD/(engine|platform|window|app)/[^/]+"
count="$(grep -cE "\"file\": \"$ours\.cpp\"" "$build/compile_commands.json" || true)"
if [ "$count" -eq 0 ]; then
  echo "tidy: none of our sources in $build/compile_commands.json" >&2
  exit 1
fi
echo "tidy: $count files"
# GCC's warning options in the compile commands are unknown to clang; they are not ours to
# check here.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" \
  -extra-arg=-Wno-unknown-warning-option \
  -header-filter="^$ours\.h\$" \
  "^$ours\.cpp\$"
