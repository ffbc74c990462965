#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every place that states the game's version states the same one: project() in CMake, the
# latest entry of debian/changelog (the package's version), the newest release of the
# AppStream description, the manual pages' headers and the window's title.
#   check-version.sh <source-dir>
set -euo pipefail
root="$1"

project="$(sed -n 's/^project(Tevalune VERSION \([^ )]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$project" ] || { echo "FAIL: no project(Tevalune VERSION ...) in CMakeLists.txt"; exit 1; }

status=0
expect() {
  local where="$1" found="$2"
  if [ "$found" != "$project" ]; then
    echo "FAIL: CMakeLists.txt says version $project, $where says \"$found\""
    status=1
  fi
}
expect debian/changelog "$(sed -n '1s/^tevalune (\([^)]*\)).*/\1/p' "$root/debian/changelog")"
expect "the metainfo's first release" \
  "$(grep -o -m 1 '<release version="[^"]*"' "$root"/packaging/*.metainfo.xml |
    cut -d'"' -f2)"
man_page_version() {
  sed -n 's/^\.TH TEVALUNE 6 [^ ]* "Tevalune \([^"]*\)".*/\1/p' "$1"
}
expect "the manual page's header" "$(man_page_version "$root/packaging/tevalune.6")"
expect "the Japanese manual page's header" "$(man_page_version "$root/packaging/tevalune.ja.6")"
expect "the window's title" "$("$root/scripts/lib/layout.py" title | sed -n 's/^Tevalune Game  ver\.//p')"
[ $status -eq 0 ] && echo "version $project everywhere"
exit $status
