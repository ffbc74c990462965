#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The files a desktop reads, as installed under a data folder (<prefix>/share): the menu
# entry, the icon at every size the build renders and as SVG, the AppStream description and
# the manual pages, English and Japanese; each present and valid, the pages rendered without
# a single warning of groff's and laid out well at every terminal width from 60 to 120
# columns (check-page-lines.py). The game's id and the icon's sizes are the build's
# (<build-dir>/desktop/, written by app/CMakeLists.txt).
#   check-desktop-files.sh <data-dir> <build-dir>
set -euo pipefail
share="$1"
facts="$2/desktop"
source_root="$(cd "$(dirname "$0")/.." && pwd)"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

id="$(cat "$facts/TEVALUNE_APP_ID")"
sizes="$(xargs <"$facts/TEVALUNE_ICON_SIZES")"
[ -n "$id" ] && [ -n "$sizes" ] || fail "the build in $2 names no game id or no icon sizes"

entry="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
for file in "$entry" "$share/icons/hicolor/scalable/apps/$id.svg" "$metainfo"; do
  [ -s "$file" ] || fail "missing: $file"
done
# Each manual page under the name man looks it up by, plain or compressed, and holding the
# page it should: English in man6, Japanese in ja/man6.
for pair in man6/tevalune.6:tevalune.6 ja/man6/tevalune.6:tevalune.ja.6; do
  page="$share/man/${pair%%:*}" source="$source_root/packaging/${pair#*:}"
  [ -f "$page" ] || page="$page.gz"
  [ -f "$page" ] || fail "missing: ${page%.gz}"
  zcat -f "$page" | cmp -s - "$source" || fail "$page is not ${source#"$source_root/"}"
done

for size in $sizes; do
  icon="$share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -s "$icon" ] || fail "missing: $icon"
  if command -v identify >/dev/null; then
    shown="$(identify -format '%wx%h' "$icon")"
    [ "$shown" = "${size}x$size" ] || fail "the ${size}x$size icon is $shown"
  fi
done

desktop-file-validate "$entry"
expect_line() {
  grep -qx "$1" "$entry" || fail "the menu entry $2 (no line $1)"
}
expect_line 'Categories=Game;BoardGame;' "is not filed under Game;BoardGame;"
expect_line "Icon=$id" "does not name the installed icon"
expect_line 'Exec=tevalune' "does not start the installed program"
expect_line 'StartupNotify=true' "does not ask for startup notification"
expect_line 'Keywords=..*' "gives no keywords to search by"
appstreamcli validate --pedantic --no-net "$metainfo"
grep -q "<id>$id</id>" "$metainfo" && grep -q "<launchable type=\"desktop-id\">$id.desktop<" "$metainfo" ||
  fail "the AppStream description names another id than $id, or another menu entry"
for page in "$share"/man/man6/tevalune.6* "$share"/man/ja/man6/tevalune.6*; do
  warnings="$(zcat -f "$page" | groff -k -K utf8 -ww -man -Tutf8 -z 2>&1)"
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done
"$source_root/packaging/check-page-lines.py" "$share"/man/man6/tevalune.6* "$share"/man/ja/man6/tevalune.6*
echo "desktop files present and valid: $id, icons at $sizes"
