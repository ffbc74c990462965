#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch prefix and checks the installed program and the files a
# desktop reads (check-desktop-files.sh).
#   check-install.sh <build-dir> <scratch-prefix>
set -euo pipefail
build="$1"
prefix="$2"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -s "$prefix/bin/tevalune" ] && [ -x "$prefix/bin/tevalune" ] ||
  { echo "FAIL: no executable bin/tevalune after install"; exit 1; }
"$(dirname "$0")/check-desktop-files.sh" "$prefix/share" "$build"
