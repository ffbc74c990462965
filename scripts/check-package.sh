#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages as the README says (scripts/package.sh) and checks them without
# installing them: lintian --pedantic on the whole upload (.changes: source and binary)
# shows no error and no warning, the control fields and the contents are those of a game,
# the unpacked files a desktop reads are valid (packaging/check-desktop-files.sh), the manual
# page reads without UTF-8, and the unpacked program shows its window, with its icon in
# several sizes, under Xvfb.
# Work files go to build-deb/check/; prints the .deb's full path last.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
source "$root/scripts/lib/x-session.sh"

app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_x_session
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

deb="$(scripts/package.sh | tail -n 1)"
[ -f "$deb" ] || fail "scripts/package.sh made no package"
out="$(dirname "$deb")"
work="$out/check"
mkdir -p "$work"
# The package's build tree, where CMake wrote the game's id and the icon's sizes.
build="$(echo "$out"/tevalune-*/obj-"$(dpkg-architecture -qDEB_HOST_GNU_TYPE)")"
[ -s "$build/desktop/TEVALUNE_APP_ID" ] || fail "the package's build tree $build names no game id"
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
[ "$(basename "$deb")" = "tevalune_${version}_$arch.deb" ] ||
  fail "the package is $(basename "$deb"), not tevalune_${version}_$arch.deb"
echo "check-package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Lintian on everything that would be uploaded: no error, no warning; the rest is shown.
changes="$out/tevalune_${version}_$arch.changes"
lintian_status=0
lintian --pedantic --display-info --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1 ||
  lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.txt" | sed 's/^/  lintian: /' || true
[ "$lintian_status" -eq 0 ] && ! grep -q '^[EW]:' "$work/lintian.txt" ||
  fail "lintian reports errors or warnings (status $lintian_status)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tevalune ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends="$(field Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins \
  'fonts-ipafont-gothic | fonts-japanese-gothic'; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = "fonts-wine, qt6-wayland" ] || fail "Recommends: $(field Recommends)"

unpacked="$work/root"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
for path in /usr/games/tevalune /usr/share/doc/tevalune/copyright \
  /usr/share/doc/tevalune/changelog.gz; do
  [ -s "$unpacked$path" ] || fail "the package lacks $path"
done
[ ! -e "$unpacked/usr/bin" ] || fail "the package puts files in /usr/bin: the game belongs in /usr/games"
packaging/check-desktop-files.sh "$unpacked/usr/share" "$build"
grep -q '^License: GPL-3+$' "$unpacked/usr/share/doc/tevalune/copyright" ||
  fail "the copyright file does not give GPL-3+"
# Read where the terminal shows no Japanese, the manual page still names each word.
man="$(LANG='' LC_ALL='' MANWIDTH=80 man -l "$unpacked/usr/share/man/man6/tevalune.6.gz" 2>&1 |
  tr -s ' \n' '  ')"
for words in FILES sente gote 'zaseki no kazu'; do
  grep -q "$words" <<<"$man" || fail "the manual page shows no \"$words\" without UTF-8"
done
! grep -q '""' <<<"$man" || fail "the manual page shows an empty quotation without UTF-8"

# The unpacked program, started as the menu would start it, shows its window, and gives the
# window manager its icon in several sizes.
start_x_session "$work" 1280x1024
QT_QPA_PLATFORM=xcb "$unpacked/usr/games/tevalune" >"$work/program.log" 2>&1 &
app=$!
wid="$(scripts/wait-for-window.sh "$app")" ||
  { cat "$work/program.log"; fail "the unpacked program showed no window"; }
# _NET_WM_ICON holds, for each size, its width and height followed by its pixels. The
# window sets it once it has painted its first frame, a moment after it shows.
icon_sizes=""
for i in $(seq 50); do
  icon_sizes="$(xprop -len 16777216 -id "$wid" -notype 32c _NET_WM_ICON | tr -d ' ' |
    cut -d= -f2 | awk -F, '{ for (i = 1; i < NF; i += 2 + $i * $(i + 1)) printf "%sx%s ", $i, $(i + 1) }')"
  [ -n "$icon_sizes" ] && break
  sleep 0.1
done
# Exactly the sizes app/CMakeLists.txt lists for the window, no more and no fewer.
window_sizes="$(xargs <"$build/desktop/TEVALUNE_WINDOW_ICON_SIZES")"
[ -n "$window_sizes" ] || fail "the package's build lists no sizes for the window's icon"
sorted() { tr ' ' '\n' | grep . | sort -n | tr '\n' ' '; }
wanted="$(for size in $window_sizes; do printf '%sx%s ' "$size" "$size"; done | sorted)"
[ "$(sorted <<<"$icon_sizes")" = "$wanted" ] ||
  fail "the window's icon comes in $icon_sizes, not in $wanted"
echo "check-package: the window's icon comes in $icon_sizes"
close_window_and_wait "$wid" "$app" 10 || fail "the unpacked program did not end well"
app=""
echo "check-package: PASS: lintian clean, contents and menu entry valid, window shown"
echo "$deb"
