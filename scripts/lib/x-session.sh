# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The shell library of the scripts and tests that show the window: sourced, never run. A
# private X server (Xvfb) with a small window manager (openbox), torn down on exit, and the
# window closed as a desktop closes it. Exits with status 77, which CTest reports as a skip,
# only when no X server can be started here at all.

skip_code=77
x_pids=()

stop_x_session() {
  local pid
  for pid in "${x_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${x_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  x_pids=()
}

# start_x_session <work-dir> <width>x<height>: sets DISPLAY and XDG_RUNTIME_DIR for the rest
# of the script.
start_x_session() {
  local work="$1" size="$2"
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed, so no X server can run here (scripts/setup.sh --tests installs it)"
    exit $skip_code
  fi
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  x_pids+=($!)
  local i
  for i in $(seq 100); do
    grep -q '[0-9]' "$work/display" && break
    if ! kill -0 "${x_pids[0]}" 2>/dev/null; then
      echo "SKIP: Xvfb cannot run here:"
      sed 's/^/  /' "$work/xvfb.log"
      exit $skip_code
    fi
    sleep 0.1
  done
  if ! grep -q '[0-9]' "$work/display"; then
    echo "SKIP: Xvfb did not come up within 10 s:"
    sed 's/^/  /' "$work/xvfb.log"
    exit $skip_code
  fi
  DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  export DISPLAY
  start_window_manager "$work"
  private_runtime_dir "$work"
}

# start_window_manager <work-dir>: openbox on $DISPLAY, waited for until it answers.
start_window_manager() {
  local work="$1" i
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  x_pids+=($!)
  for i in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: the window manager did not start:"
  cat "$work/openbox.log"
  exit 1
}

# private_runtime_dir <work-dir>: an XDG_RUNTIME_DIR of this run's own, as a desktop session
# gives each user, so that Qt neither warns of a missing one nor shares the user's.
private_runtime_dir() {
  mkdir -p "$1/runtime"
  chmod 700 "$1/runtime"
  export XDG_RUNTIME_DIR="$1/runtime"
}

# close_window_and_wait <window-id> <pid> <seconds>: closes the window as a window manager
# closes it, a polite request, and waits for the program, a child of this shell, to end by
# itself with status 0. Says on the error output why not, and returns 1.
close_window_and_wait() {
  local wid="$1" pid="$2" seconds="$3" i status=0
  wmctrl -i -c "$wid"
  for ((i = 0; i < seconds * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    echo "the program was still running $seconds s after its window was asked to close" >&2
    return 1
  fi
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; return 1; }
}
