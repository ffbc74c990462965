#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the files of the checkout, committed or not, into a folder: no builds, nothing that
# git ignores, no .git. Outside a git checkout, everything but the build folders.
#   copy-tree.sh <destination>
set -euo pipefail
destination="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
mkdir -p "$destination"
# A copy inside another checkout (as check-reproducible.sh makes) is not that checkout.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -e "$file" ] && printf '%s\0' "$file"
    done |
    tar --null --files-from=- -cf - | tar -xf - -C "$destination"
else
  tar --exclude='./build*' --exclude=./fuzz-corpus-work -cf - . | tar -xf - -C "$destination"
fi
