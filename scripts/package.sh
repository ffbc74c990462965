#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game optimised (the release preset) and makes the
# Debian package build-release/tevalune_<version>_amd64.deb; prints its full path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target tevalune tevalune_documents
(cd build-release && cpack -G DEB) | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
