#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (the fuzz preset), replays the inputs that once made one
# fail, and fuzzes every target the build lists for a bounded time (default 10 seconds each).
#   scripts/fuzz.sh [seconds-per-target]
# New inputs that widen coverage accumulate in fuzz-corpus-work/ and are reused next time.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="${TEVALUNE_FUZZ_BUILD:-build-fuzz}"
work=fuzz-corpus-work

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

# Lines "name executable", written by fuzz/CMakeLists.txt for every target it defines.
targets=()
[ -f "$build/fuzz-targets.txt" ] && mapfile -t targets <"$build/fuzz-targets.txt"
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: the build in $build lists no fuzz target" >&2
  exit 1
fi

for line in "${targets[@]}"; do
  target="${line%% *}"
  exe="${line#* }"
  if [ ! -x "$exe" ]; then
    echo "fuzz_$target is listed but was not built: $exe" >&2
    exit 1
  fi
  mkdir -p "$work/$target/corpus" "$work/$target/crashes"
  regressions=(fuzz/regressions/"$target"/*)
  if [ ${#regressions[@]} -gt 0 ]; then
    "$exe" "${regressions[@]}" >"$work/$target/replay.log" 2>&1 || {
      cat "$work/$target/replay.log"
      echo "fuzz_$target: a kept regression input fails again" >&2
      exit 1
    }
  fi

  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
           -artifact_prefix="$work/$target/crashes/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds+=("fuzz/corpus/$target")
  log="$work/$target/last-run.log"
  if ! "$exe" "${options[@]}" "$work/$target/corpus" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target failed; the input is in $work/$target/crashes/." >&2
    echo "Keep it as a regression case: copy it to fuzz/regressions/$target/." >&2
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz_$target: ${runs:-?} executions in $seconds s, no failure"
done
echo "fuzz.sh: ${#targets[@]} targets fuzzed, no failure"
