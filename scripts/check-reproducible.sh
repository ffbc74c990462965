#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same packages: builds them a second time from a second copy of
# the checkout in another folder, build-reproduce/another/place/tevalune/, and compares each
# .deb with the one scripts/package.sh left in build-deb/, byte for byte. The second build
# skips the tests (DEB_BUILD_OPTIONS=nocheck), which change nothing that is packaged.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
first=(build-deb/*.deb)
if [ ${#first[@]} -eq 0 ]; then
  echo "check-reproducible: no package in build-deb/; run scripts/package.sh first" >&2
  exit 1
fi

rm -rf build-reproduce
second=build-reproduce/another/place/tevalune
scripts/copy-tree.sh "$second"
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck" "$second/scripts/package.sh" >/dev/null

status=0
for deb in "${first[@]}"; do
  again="$second/build-deb/$(basename "$deb")"
  if [ ! -f "$again" ]; then
    echo "check-reproducible: the second build made no $(basename "$deb")" >&2
    status=1
  elif ! cmp "$deb" "$again"; then
    echo "check-reproducible: $(basename "$deb") differs (diffoscope $deb $again tells where)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "check-reproducible: ${#first[@]} packages byte-identical from two folders"
exit $status
