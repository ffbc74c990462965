#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell file, each script with what it sources (-x), and fails
# on any warning or error. Shell files: every *.sh and every file whose first line starts a
# shell (Debian's tests, CI's script).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t candidates < <(git ls-files)
else
  mapfile -t candidates < <(find . -path './build*' -prune -o -path ./.git -prune -o -type f -print)
fi
files=()
for f in "${candidates[@]}"; do
  if [[ "$f" == *.sh ]] || head -n 1 "$f" | grep -qE '^#!(/usr)?/bin/(env )?(ba)?sh\b'; then
    files+=("$f")
  fi
done
shellcheck -x -S warning "${files[@]}"
echo "shellcheck: ${#files[@]} shell files without a warning"
