#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the machine lacks of what is asked for, and
# nothing when everything is there already:
#   setup.sh            the build and the game
#   setup.sh --package  the same, and what the Debian package needs (its Build-Depends, as
#                       debian/control lists them)
#   setup.sh --tests    all of that, and what the tests need
#   setup.sh --windows  only what the Windows check needs: MinGW-w64, Wine, CMake, GoogleTest
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages that debian/control's Build-Depends name, each by its name alone (no version,
# architecture or build profile; the first of alternatives), read without dpkg-dev, which a
# fresh machine may lack. Not debhelper-compat: only the package's build needs it, and
# apt-get build-dep installs it below.
build_depends() {
  awk '/^Build-Depends:/ { field = 1; sub(/^Build-Depends:/, ""); print; next }
       field && /^#/ { next }
       field && /^[ \t]/ { print; next }
       field { exit }' debian/control |
    tr ',' '\n' |
    sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' \
      -e 's/[[:space:]]//g' -e 's/:.*//' |
    grep -v -e '^$' -e '^debhelper-compat$'
}

case "${1:-}" in
--windows)
  packages=(g++-mingw-w64-x86-64-posix wine64 cmake make libgtest-dev python3)
  ;;
*)
  # The package's Build-Depends, and what the build of a developer's machine needs beyond
  # them: a compiler, and the benchmarks with their X client library.
  mapfile -t packages < <(build_depends)
  [ ${#packages[@]} -gt 0 ] ||
    { echo "setup: no Build-Depends read from debian/control" >&2; exit 1; }
  packages+=(g++ make pkg-config libbenchmark-dev libxcb1-dev qt6-base-dev-tools)
  if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--tests" ]; then
    packages+=(dpkg-dev)
  fi
  if [ "${1:-}" = "--tests" ]; then
    packages+=(
      clang libclang-rt-14-dev clang-format clang-tidy reuse
      xvfb xdotool openbox wmctrl x11-utils imagemagick python3-pil shellcheck
      desktop-file-utils appstream lintian man-db autopkgtest
      qt6-wayland
    )
  fi
  ;;
esac

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=no
apt_install() {
  echo "Installing: $*"
  [ $updated = yes ] || $sudo apt-get update -qq
  updated=yes
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"

# The package's own build needs, debhelper's version among them, as dpkg-dev reads them.
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--tests" ]; then
  if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the Build-Depends of debian/control"
    [ $updated = yes ] || $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends ./
  fi
fi
