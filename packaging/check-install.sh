#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch prefix, checks that every file a desktop needs is in its
# place, and validates the desktop entry and the AppStream description.
#   check-install.sh <build-dir> <scratch-prefix> <app-id>
set -euo pipefail
build="$1"
prefix="$2"
id="$3"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect_file() {
  if [ ! -s "$prefix/$1" ]; then
    echo "missing after install: $1"
    status=1
  fi
}
expect_file bin/tevalune
expect_file "share/applications/$id.desktop"
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expect_file "share/icons/hicolor/${size}x$size/apps/$id.png"
done
expect_file "share/icons/hicolor/scalable/apps/$id.svg"
expect_file "share/metainfo/$id.metainfo.xml"
expect_file share/man/man6/tevalune.6
expect_file share/man/ja/man6/tevalune.6
[ -x "$prefix/bin/tevalune" ] || { echo "bin/tevalune is not executable"; status=1; }
[ $status -eq 0 ] || exit 1

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
grep -qx 'Categories=Game;BoardGame;' "$entry" || { echo "the entry is not filed under Game;BoardGame;"; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the entry does not name the installed icon"; exit 1; }
grep -qx 'Exec=tevalune' "$entry" || { echo "the entry does not start the installed program"; exit 1; }
grep -qx 'StartupNotify=true' "$entry" || { echo "the entry does not ask for startup notification"; exit 1; }
grep -q '^Keywords=.' "$entry" || { echo "the entry gives no keywords to search by"; exit 1; }

if command -v identify >/dev/null; then
  for size in "${sizes[@]}"; do
    shown="$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")"
    [ "$shown" = "${size}x$size" ] || { echo "the ${size}x$size icon is $shown"; exit 1; }
  done
fi

appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# Both manual pages render without a single warning of groff's.
for page in man6/tevalune.6 ja/man6/tevalune.6; do
  warnings="$(groff -k -K utf8 -ww -man -Tutf8 -z "$prefix/share/man/$page" 2>&1)"
  [ -z "$warnings" ] || { echo "share/man/$page renders with warnings: $warnings"; exit 1; }
done
echo "installed and valid: $id"
