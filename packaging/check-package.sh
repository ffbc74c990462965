#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as the README says (scripts/package.sh: the release build of the
# game alone) and checks it without installing it: lintian shows no error and no warning,
# the control fields and the contents are those of a game, the unpacked menu entry and
# AppStream description are valid, and the unpacked program shows its window under Xvfb.
#   check-package.sh <work-dir>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
work="$1"
id=org.tevalune.Tevalune
source "$root/tests/e2e/x-session.sh"

app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_x_session
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
start=$SECONDS
deb="$("$root/scripts/package.sh" | tail -n 1)"
[ -f "$deb" ] || fail "scripts/package.sh made no package"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes) in $((SECONDS - start)) s"

version="$(sed -n 's/^project(Tevalune VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ "$(basename "$deb")" = "tevalune_${version}_amd64.deb" ] ||
  fail "the package is $(basename "$deb"), not tevalune_${version}_amd64.deb"

# Lintian: no error, no warning. Its other tags are shown.
lintian_status=0
lintian --fail-on error,warning --pedantic --display-info "$deb" >"$work/lintian.txt" 2>&1 ||
  lintian_status=$?
sed 's/^/  lintian: /' "$work/lintian.txt"
[ "$lintian_status" -eq 0 ] && ! grep -q '^[EW]:' "$work/lintian.txt" ||
  fail "lintian reports errors or warnings (status $lintian_status)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tevalune ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -z "$(field Homepage)" ] || fail "a Homepage, but the game has none"
depends="$(field Depends)"
for needed in fonts-ipafont-gothic libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = fonts-wine ] || fail "Recommends: $(field Recommends)"
echo "control: Depends: $depends"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents.txt"
for path in /usr/games/tevalune "/usr/share/applications/$id.desktop" \
  "/usr/share/icons/hicolor/32x32/apps/$id.png" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "/usr/share/metainfo/$id.metainfo.xml" /usr/share/doc/tevalune/copyright \
  /usr/share/doc/tevalune/changelog.gz /usr/share/man/man6/tevalune.6.gz; do
  grep -qx "$path" "$work/contents.txt" || fail "the package lacks $path"
done
! grep -q '^/usr/bin/' "$work/contents.txt" || fail "the program is in /usr/bin, not /usr/games"

unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml"
grep -q '<release version="'"$version"'"' "$unpacked/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release $version"
zcat "$unpacked/usr/share/doc/tevalune/changelog.gz" | head -n 1 | grep -q "^tevalune ($version)" ||
  fail "the changelog's latest entry is not version $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$unpacked/usr/share/doc/tevalune/copyright" || fail "the copyright file is not machine-readable"
man="$(zcat "$unpacked/usr/share/man/man6/tevalune.6.gz")"
for section in NAME SYNOPSIS DESCRIPTION; do
  grep -q "^\.SH $section" <<<"$man" || fail "the manual page has no $section"
done
grep -q 'takes no options and keeps no files' <<<"$man" ||
  fail "the manual page does not say that the game takes no options and keeps no files"

# The unpacked program, started as the menu would start it, shows its window.
start_x_session "$work" 1280x1024
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$unpacked/usr/games/tevalune" \
  >"$work/program.log" 2>&1 &
app=$!
title='Tevalune Game  ver.1.0'
wid=""
for i in $(seq 300); do
  wid="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)"
  [ -n "$wid" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
[ -n "$wid" ] || { cat "$work/program.log"; fail "the unpacked program showed no window titled \"$title\""; }
info="$(xwininfo -id "$wid")"
grep -q 'Map State: IsViewable' <<<"$info" || fail "its window is not viewable"
size="$(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info")"
[ "$size" = 742x606 ] || fail "its window is $size, not 742x606"
wmctrl -i -c "$wid"
for i in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: $(basename "$deb"): lintian clean, contents and menu entry valid, window shown ($size)"
