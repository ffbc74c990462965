# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the window tests: a private X server (Xvfb) with a small window manager
# (openbox), torn down on exit. Exits with status 77, which CTest reports as a skip, only
# when no X server can be started here at all.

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

# start_x_session <work-dir> <width>x<height>: sets DISPLAY for the rest of the script.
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
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"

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
