#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# in-x-session.sh [--screen <width>x<height>] <command> [<arg>...]: runs the command under a
# private X server with a window manager (scripts/lib/x-session.sh), on a screen of
# 1280x1024 unless given, so that a test or a benchmark that starts windows needs no desktop
# and opens none on the user's. Exits with status 77, which CTest reports as a skip, only
# where no X server can be started.
set -euo pipefail
source "$(dirname "$0")/lib/x-session.sh"
screen=1280x1024
if [ "${1:-}" = --screen ]; then
  screen="$2"
  shift 2
fi
work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
start_x_session "$work" "$screen"
"$@"
