#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (the release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target tevalune
exec build-release/app/tevalune
