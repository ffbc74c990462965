#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The source package builds on a clean Debian 12 with nothing but its Build-Depends, and what
# it makes installs and runs there: in a fresh minimal chroot (debootstrap --variant=minbase
# bookworm, from the Debian mirror this machine's apt uses), as an ordinary user, with the
# quick tests.
# The package is then installed with apt, tested there by its own debian/tests (autopkgtest:
# among them, started as its menu entry says under Xvfb until its window shows), and removed
# again, leaving none of its files behind. A Build-Depends that
# debian/control forgets fails the build here. Needs root (or sudo); installs debootstrap
# when missing. Work files go to build-chroot/ (the minimal system is kept there as a
# tarball and reused); the build's log is build-chroot/build.log.
#   check-chroot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
project="$PWD"
work="$project/build-chroot"
root="$work/root"
base="$work/bookworm-minbase.tar"
uid=1000

if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
for tool in debootstrap dpkg-source; do
  command -v "$tool" >/dev/null || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap dpkg-dev
  }
done

step_start=$SECONDS
step() {
  echo "check-chroot: $* (after $((SECONDS - step_start)) s)"
}

# The Debian mirror that apt uses here: the first "deb" source whose address ends in /debian,
# from the one-line lists (sources.list, *.list) or the deb822 ones (*.sources).
one_line_uris() {
  sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]*\)\{0,1\}\([^[:space:]]\+\).*/\2/p' "$@"
}
deb822_uris() {
  awk 'BEGIN { RS = "" }
    {
      types = ""; uris = ""; enabled = "yes"
      n = split($0, line, "\n")
      for (i = 1; i <= n; i++) {
        if (line[i] ~ /^Types:/) types = substr(line[i], 7)
        if (line[i] ~ /^URIs:/) uris = substr(line[i], 6)
        if (line[i] ~ /^Enabled:/) enabled = tolower(substr(line[i], 9))
      }
      if (" " types " " ~ /[ \t]deb[ \t]/ && enabled !~ /no/) {
        m = split(uris, uri, /[ \t]+/)
        for (i = 1; i <= m; i++) if (uri[i] != "") print uri[i]
      }
    }' "$@"
}
host_mirror() {
  local one_line=() deb822=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && one_line+=("$file")
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && deb822+=("$file")
  done
  {
    [ ${#one_line[@]} -eq 0 ] || one_line_uris "${one_line[@]}"
    [ ${#deb822[@]} -eq 0 ] || deb822_uris "${deb822[@]}"
  } | grep -E '^https?://.*/debian/?$' | head -n 1
}
mirror="$(host_mirror || true)"
if [ -z "$mirror" ]; then
  echo "check-chroot: apt here uses no Debian mirror (no \"deb\" source ending in /debian in" \
    "/etc/apt/sources.list or /etc/apt/sources.list.d/), so there is none to make Debian 12 from" >&2
  exit 1
fi

# Whatever happens, nothing stays mounted inside the chroot.
unmount_all() {
  local point
  for point in "$root/dev/shm" "$root/proc"; do
    if mountpoint -q "$point" 2>/dev/null; then
      umount "$point" 2>/dev/null || umount -l "$point"
    fi
  done
}
trap unmount_all EXIT
remove_root() {
  unmount_all
  if grep -q " $root/" /proc/mounts; then
    echo "check-chroot: something is still mounted under $root; not removing it" >&2
    exit 1
  fi
  rm -rf "$root"
}

# The source package, made from the checkout as it is.
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
rm -rf "$work/source"
scripts/copy-tree.sh "$work/source/tevalune-$version"
(cd "$work/source" && dpkg-source --build "tevalune-$version" >/dev/null)
dsc="tevalune_$version.dsc"
step "source package $dsc made"

if [ ! -f "$base" ]; then
  remove_root
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
    tail -n 20 "$work/debootstrap.log"
    echo "check-chroot: debootstrap failed (log: $work/debootstrap.log)" >&2
    exit 1
  }
  tar -C "$root" -cf "$base" .
  step "minimal Debian 12 made from $mirror"
fi
remove_root
mkdir -p "$root"
tar -C "$root" -xf "$base"
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" \
  >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

# Commands inside, as root or as the ordinary user "player", with a clean environment.
as_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
as_player() {
  chroot --userspec=$uid:$uid "$root" /usr/bin/env -i \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/home/player \
    LANG=C.UTF-8 "$@"
}
apt_quiet() {
  as_root apt-get -qq -o=Dpkg::Use-Pty=0 "$@" >>"$work/apt.log" 2>&1 || {
    tail -n 30 "$work/apt.log"
    echo "check-chroot: apt-get $* failed (log: $work/apt.log)" >&2
    exit 1
  }
}
: >"$work/apt.log"
as_root useradd --create-home --uid $uid player
mkdir -p "$root/build"
cp "$work/source/$dsc" "$work/source/tevalune_$version".tar.* "$root/build/"
dpkg-source -x "$root/build/$dsc" "$root/build/tevalune-$version" >/dev/null
chown -R $uid:$uid "$root/build"

# As scripts/setup.sh does: what debian/control asks for, and build-essential with it.
apt_quiet update
apt_quiet build-dep --no-install-recommends "/build/tevalune-$version"
step "the Build-Depends installed"

build_start=$SECONDS
if ! as_player sh -c "cd /build/tevalune-$version && dpkg-buildpackage -us -uc -b -Jauto" \
    >"$work/build.log" 2>&1; then
  tail -n 60 "$work/build.log"
  echo "check-chroot: the package does not build with its Build-Depends alone (log: $work/build.log)" >&2
  exit 1
fi
grep -E '^[0-9]+% tests passed' "$work/build.log" || true
step "built in $((SECONDS - build_start)) s"

# Installed with apt, tested there by Debian's own tests of the installed package (which start
# it as its menu entry does and wait for its window), and removed again, as a player would.
deb="/build/tevalune_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
apt_quiet install "$deb"
as_root dpkg-query -L tevalune >"$work/installed.txt"
step "installed with apt, as a player would: apt install ./$(basename "$deb")"
scripts/check-autopkgtest.sh "$root" "$root$deb" "$work/source/tevalune-$version" "$work/autopkgtest"

apt_quiet remove tevalune
left=()
while IFS= read -r path; do
  [ -e "$root$path" ] && [ ! -d "$root$path" ] && left+=("$path")
done <"$work/installed.txt"
[ ${#left[@]} -eq 0 ] || { echo "check-chroot: apt remove left ${left[*]}" >&2; exit 1; }
state="$(as_root dpkg-query -W -f='${db:Status-Abbrev}' tevalune 2>/dev/null || true)"
case "$state" in
"" | "un "*) ;;
*) echo "check-chroot: after apt remove, dpkg still has tevalune as \"$state\"" >&2; exit 1 ;;
esac
step "removed with apt, no file left"
remove_root
echo "check-chroot: PASS in $((SECONDS - step_start)) s"
