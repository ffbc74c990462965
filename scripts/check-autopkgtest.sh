#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own tests of the package (debian/tests/control), run by autopkgtest as Debian's
# CI runs them, against the package installed in a chroot, as an ordinary user:
#   check-autopkgtest.sh <chroot> <.deb> <unbuilt source tree> <work dir>
# autopkgtest installs each test's Depends there with apt and the tests read only the source
# tree, never a build. A test that fails, or writes to its error output, fails this script.
# Needs root; installs autopkgtest when missing. Its log is <work dir>/log, what it printed
# <work dir>.out.
set -euo pipefail
root="$1"
deb="$2"
source="$3"
work="$4"
user=player

command -v autopkgtest >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends autopkgtest
}
rm -rf "$work"
status=0
autopkgtest --user="$user" --output-dir="$work" "$deb" "${source%/}/" -- chroot "$root" \
  >"$work.out" 2>&1 || status=$?
sed -n 's/^\([a-z-]*\) *\(PASS\|FAIL\|SKIP\|FLAKY\).*/check-autopkgtest: \1 \2/p' "$work/summary" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 40 "$work.out"
  echo "check-autopkgtest: autopkgtest failed with status $status (log: $work/log)" >&2
  exit 1
fi
echo "check-autopkgtest: every test of debian/tests/control passed"
