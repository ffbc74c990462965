#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# in-x-session.sh <command> [<arg>...]: runs the command under a private X server with a
# window manager (Xvfb and openbox, as the end-to-end tests start them), so that a benchmark
# that starts windows needs no desktop and opens none on the user's. Exits with status 77,
# which CTest reports as a skip, only where no X server can be started.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/x-session.sh"
work="$(mktemp -d)"
trap 'stop_x_session; rm -rf "$work"' EXIT
start_x_session "$work" 1280x1024
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" "$@"
