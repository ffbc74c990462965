#!/usr/bin/env bash
# Plays the real program in a real X server, with real mouse and keyboard events:
#   play-in-window.sh <program> <scale> <out-dir>
# With scale 2 (QT_SCALE_FACTOR=2) the whole window must scale as one and the table must be
# drawn at device resolution. Screenshots of the window are left in <out-dir>.
set -euo pipefail
program="$1"
scale="$2"
out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x-session.sh"

mkdir -p "$out"
work="$(mktemp -d)"
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$out/failure-${scale}x.png" &&
    echo "  screen at the failure: $out/failure-${scale}x.png"
  echo "  program output:"
  sed 's/^/  /' "$work/program.log" 2>/dev/null || true
  exit 1
}

start_x_session "$work" 2048x1536

mkdir -m 700 "$work/runtime"
# Under LeakSanitizer, leaks inside system libraries are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-system-libraries.supp"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
  QT_ENABLE_HIGHDPI_SCALING=1 "$program" >"$work/program.log" 2>&1 &
app=$!

# Waits for a visible window whose title is exactly the given text; prints its id.
wait_window() {
  local title="$1" id i
  for i in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id")" = "$title" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

main_title='Tevalune Game  ver.1.0'
wid="$(wait_window "$main_title")" || fail "no window titled \"$main_title\" appeared"
geometry="$(xwininfo -id "$wid")"
width="$(sed -n 's/^ *Width: *//p' <<<"$geometry")"
height="$(sed -n 's/^ *Height: *//p' <<<"$geometry")"
[ "$width" = $((742 * scale)) ] && [ "$height" = $((606 * scale)) ] ||
  fail "the client area is ${width}x${height}, not $((742 * scale))x$((606 * scale)) pixels"
origin_x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")"
origin_y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")"
echo "window $wid: client ${width}x${height} at ($origin_x, $origin_y), scale $scale"

# A press of the left button at a point of the client area given in the window's own
# (unscaled) pixels, as the X server delivers it.
click() {
  xdotool mousemove --window "$wid" $(($1 * scale)) $(($2 * scale)) click 1
}

shot() {
  sleep 0.2
  import -window root "$work/shot.png"
}

# Colours (RRGGBB) at points of the client area in unscaled pixels: "x,y x,y ...".
colours_at() {
  local format="" p
  for p in "$@"; do
    format+="%[hex:p{$((origin_x + ${p%,*} * scale)),$((origin_y + ${p#*,} * scale))}] "
  done
  convert "$work/shot.png" -format "$format" info:
}

# Seat i of an n-seat table is the ring sector between the lines at 2*pi*i/n and
# 2*pi*(i+1)/n, counter-clockwise from the right-hand end; its middle, at radius 255
# (between the circles of radius 230 and 280), is well away from every line.
seat_points() {
  awk -v n="$1" 'BEGIN {
    pi = 4 * atan2(1, 1)
    for (i = 0; i < n; i++) {
      a = 2 * pi * (i + 0.5) / n
      printf "%d,%d ", 300 + 255 * cos(a), 300 - 255 * sin(a)
    }
  }'
}

# The seats as shown, from seat 0 up: M for blue (a man), W for red (a woman), a dot for
# white (empty) and ? for anything else.
shown_seats() {
  local c text=""
  for c in $(colours_at $(seat_points "$1")); do
    case "$c" in
    0000FF) text+=M ;;
    FF0000) text+=W ;;
    FFFFFF) text+=. ;;
    *) text+='?' ;;
    esac
  done
  echo "$text"
}

wait_seats() {
  local n="$1" expected="$2" seen="" i
  for i in $(seq 60); do
    shot
    seen="$(shown_seats "$n")"
    [ "$seen" = "$expected" ] && return 0
    sleep 0.25
  done
  fail "the table shows $seen, expected $expected"
}

# A press on line b of an n-seat table, in the middle of the ring.
click_boundary() {
  local p
  p="$(awk -v n="$1" -v b="$2" 'BEGIN {
    a = 8 * atan2(1, 1) * b / n
    printf "%d %d", 300 + 255 * cos(a), 300 - 255 * sin(a)
  }')"
  click $p
}

# Before the first PLAY the table area is blank, in the window's own colour.
for i in $(seq 60); do
  shot
  read -r corner centre <<<"$(colours_at 5,5 300,300)"
  [ "$centre" = "$corner" ] && [ "$centre" != FFFFFF ] && break
  sleep 0.25
done
[ "$centre" = "$corner" ] && [ "$centre" != FFFFFF ] ||
  fail "before PLAY the table area is not blank (centre $centre, corner $corner)"

# PLAY with the start-up settings: 22 seats, the human first. The table comes up empty.
click 661 571
wait_seats 22 "......................"

# The first press, anywhere, seats the opening couple: a man in seat 21, a woman in seat 0.
# The computer, second player, answers at boundary 2 (woman in seat 1, man in seat 2): that
# leaves one run of 18 seats between two men, worth 0 without a star, lost for the human.
click 150 450
wait_seats 22 "WWM..................M"

# The human seats a couple at boundary 6 (man in 5, woman in 6). The computer's first legal
# boundary, 8 (4 is barred by the man in seat 2), leaves runs of 2 and 12 seats between men,
# again 0 without a star, so it takes 8.
click_boundary 22 6
wait_seats 22 "WWM..MWWM............M"
convert "$work/shot.png" -crop "${width}x${height}+${origin_x}+${origin_y}" +repage \
  "$out/window-${scale}x.png"

# The table is drawn without smoothing: every pixel of the table square is black, white,
# blue, red or the window's colour.
table="$work/table.png"
convert "$work/shot.png" -crop "$((600 * scale))x$((600 * scale))+${origin_x}+${origin_y}" \
  +repage "$table"
others="$(convert "$table" -format %c histogram:info:- |
  grep -v -e '#000000' -e '#FFFFFF' -e '#0000FF' -e '#FF0000' -e "#$corner" || true)"
[ -z "$others" ] || fail "the table has colours that were not drawn: $others"
if [ "$scale" -gt 1 ]; then
  # Drawn at device resolution, not drawn small and enlarged: an enlarged picture consists of
  # whole scale x scale blocks of one colour, so it equals itself sampled down and up again.
  convert "$table" -sample "$((100 / scale))%" -sample "$((100 * scale))%" "$work/blocky.png"
  differing="$(compare -metric AE "$table" "$work/blocky.png" null: 2>&1 || true)"
  [ "${differing%% *}" -gt 1000 ] 2>/dev/null ||
    fail "the table is not drawn at device resolution ($differing pixels finer than the blocks)"
  echo "table drawn at device resolution: $differing pixels finer than ${scale}x${scale} blocks"
fi

# Second player on 3 seats: the computer's opening leaves the human no move, and a message
# box says so. It is answered from the keyboard.
xdotool windowactivate --sync "$wid"
click 650 481
click 664 536
xdotool key ctrl+a
xdotool type 3
click 661 571
box="$(wait_window Tevalune)" || fail "no message box titled Tevalune appeared"
wait_seats 3 "W.M"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || xdotool windowfocus --sync "$box"
xdotool key Return
for i in $(seq 100); do
  xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || break
  sleep 0.1
done
xwininfo -id "$box" 2>/dev/null | grep -q IsViewable && fail "Return did not close the message box"

# Closed as a window manager closes a window: a polite request, then the program ends by itself.
wmctrl -i -c "$wid"
for i in $(seq 150); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  fail "the program is still running 15 s after its window was asked to close"
fi
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: played, answered the box and closed at scale $scale; exit status 0"
