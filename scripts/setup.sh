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

case "${1:-}" in
--windows)
  packages=(g++-mingw-w64-x86-64-posix wine64 cmake make libgtest-dev python3)
  ;;
*)
  packages=(
    g++ make cmake pkg-config
    libgtest-dev libbenchmark-dev libxcb1-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev librsvg2-bin
    fonts-dejavu-core fonts-ipafont-gothic fonts-wine
  )
  if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--tests" ]; then
    packages+=(dpkg-dev)
  fi
  if [ "${1:-}" = "--tests" ]; then
    packages+=(
      clang libclang-rt-14-dev clang-format clang-tidy reuse
      xvfb xauth xdotool openbox wmctrl x11-utils imagemagick
      desktop-file-utils appstream lintian man-db autopkgtest
      qt6-wayland python3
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

# The package's build needs are read from debian/control itself, so that they are listed once.
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--tests" ]; then
  cd "$(dirname "$0")/.."
  if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the Build-Depends of debian/control"
    [ $updated = yes ] || $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends ./
  fi
fi
