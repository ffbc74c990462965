#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays the inputs that once made one fail, and fuzzes
# each target for a bounded time (default 10 seconds each).
#   scripts/fuzz.sh [seconds-per-target]
# New inputs that widen coverage accumulate in fuzz-corpus-work/ and are reused next time.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
seconds="${1:-10}"
build="${TEVALUNE_FUZZ_BUILD:-build-fuzz}"
work=fuzz-corpus-work

CXX=clang++ cmake -S . -B "$build" -DTEVALUNE_FUZZ=ON -DTEVALUNE_GUI=OFF -DTEVALUNE_TESTS=OFF \
  >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

for target in WholeNumber BoundaryAtPoint Placements; do
  exe="$build/fuzz/fuzz_$target"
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
