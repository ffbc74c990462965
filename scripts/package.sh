#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian packages as Debian builds them: debhelper
# from debian/, through dpkg-buildpackage, source and binary, unsigned, with the quick tests
# (DEB_BUILD_OPTIONS=nocheck skips them). The build runs in a copy of the tree,
# build-deb/tevalune-<version>/, so that everything it makes lands in build-deb/:
#   tevalune_<version>_<arch>.deb         the game (<arch>: dpkg-architecture's host)
#   tevalune-dbgsym_<version>_<arch>.deb  its debugging symbols
#   tevalune_<version>.dsc, .tar.xz       the source package
#   tevalune_<version>_<arch>.changes, .buildinfo, build.log
# Prints the .deb's full path last.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
scripts/setup.sh --package

version="$(dpkg-parsechangelog -S Version)"
out="$root/build-deb"
tree="$out/tevalune-$version"
log="$out/build.log"
rm -rf "$out"

scripts/copy-tree.sh "$tree"

# Every time stamp in the packages is the latest changelog entry's, so that the same
# sources give the same bytes, wherever and whenever they were checked out.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -S Timestamp)"
export SOURCE_DATE_EPOCH
find "$tree" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
echo "package: building tevalune $version in $tree (log: $log)" >&2
start=$SECONDS
if ! (cd "$tree" && dpkg-buildpackage -us -uc -Jauto) >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "package: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi
echo "package: built in $((SECONDS - start)) s:" >&2
(cd "$out" && ls -1 ./*.deb ./*.dsc ./*.tar.* ./*.changes ./*.buildinfo) | sed 's|^\./|  |' >&2
deb="$out/tevalune_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[ -f "$deb" ] || { echo "package: no $deb was made" >&2; exit 1; }
echo "$deb"
