#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every place that states the game's version states the same one: project() in CMake, the
# latest entry of debian/changelog (the package's version), the newest release of the
# AppStream description, the manual pages' headers and the window's title. The release's
# date, that of debian/changelog's latest entry, is the same in the AppStream description
# and the manual pages' headers.
#   check-version.sh <source-dir>
set -euo pipefail
root="$1"

project="$(sed -n 's/^project(Tevalune VERSION \([^ )]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$project" ] || { echo "FAIL: no project(Tevalune VERSION ...) in CMakeLists.txt"; exit 1; }

status=0
# agree <what> <value> <where> <found>: <where> states <what> as <value> too.
agree() {
  if [ "$4" != "$2" ]; then
    echo "FAIL: $1 is $2, $3 says \"$4\""
    status=1
  fi
}
expect() { agree "CMakeLists.txt's version" "$project" "$@"; }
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

signed="$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$root/debian/changelog")"
released="$(date -u -d "$signed" +%F)" ||
  { echo "FAIL: debian/changelog's latest entry has no date that can be read (\"$signed\")"; exit 1; }
dated() { agree "debian/changelog's release date" "$released" "$@"; }
dated "the metainfo's first release" \
  "$(grep -o -m 1 '<release [^>]*date="[^"]*"' "$root/packaging/org.tevalune.Tevalune.metainfo.xml" |
    sed 's/.*date="\([^"]*\)".*/\1/')"
man_page_date() { sed -n 's/^\.TH TEVALUNE 6 \([^ ]*\) .*/\1/p' "$1"; }
dated "the manual page's header" "$(man_page_date "$root/packaging/tevalune.6")"
dated "the Japanese manual page's header" "$(man_page_date "$root/packaging/tevalune.ja.6")"
[ $status -eq 0 ] && echo "version $project of $released everywhere"
exit $status
