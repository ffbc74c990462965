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
expect_file "share/icons/hicolor/32x32/apps/$id.png"
expect_file "share/icons/hicolor/scalable/apps/$id.svg"
expect_file "share/metainfo/$id.metainfo.xml"
expect_file share/man/man6/tevalune.6.gz
expect_file share/doc/tevalune/copyright
expect_file share/doc/tevalune/changelog.gz
[ -x "$prefix/bin/tevalune" ] || { echo "bin/tevalune is not executable"; status=1; }
[ $status -eq 0 ] || exit 1

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
grep -qx 'Categories=Game;BoardGame;' "$entry" || { echo "the entry is not filed under Game;BoardGame;"; exit 1; }
grep -qx "Icon=$id" "$entry" || { echo "the entry does not name the installed icon"; exit 1; }
grep -qx 'Exec=tevalune' "$entry" || { echo "the entry does not start the installed program"; exit 1; }

png="$prefix/share/icons/hicolor/32x32/apps/$id.png"
if command -v identify >/dev/null; then
  size="$(identify -format '%wx%h' "$png")"
  [ "$size" = 32x32 ] || { echo "the 32x32 icon is $size"; exit 1; }
fi

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed and valid: $id"
