#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DTEVALUNE_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target tevalune
exec build/app/tevalune
