#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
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
source "$here/layout.sh"
play_button="$(click_point Button1)"
seat_count="$(click_point Edit1)"
human_first="$(click_point RadioButton1)"
computer_first="$(click_point RadioButton2)"
form="$(layout_rect TForm1)"
read -r _ _ form_width form_height <<<"$form"
title="$(layout_title)"
# The table: its centre, and its ring between the inner and outer circles.
centre_x="$(table_constant CentreX)"
centre_y="$(table_constant CentreY)"
inner="$(table_constant InnerRadius)"
outer="$(table_constant OuterRadius)"
ring_middle=$(((inner + outer) / 2))
table_side=$((2 * centre_x))
anywhere_on_table="$((centre_x / 2)) $((centre_y * 3 / 2))"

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
# The program reads no command line: Qt's own options must change neither the caption, nor
# the layout's direction, nor the window's size and place. Every check below runs with them.
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
  QT_ENABLE_HIGHDPI_SCALING=1 "$program" -qwindowtitle X -reverse \
  -qwindowgeometry 200x200+0+0 >"$work/program.log" 2>&1 &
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

wid="$("$here/../../scripts/wait-for-window.sh" "$app")" || fail "the program showed no window"
shown_title="$(xdotool getwindowname "$wid")"
[ "$shown_title" = "$title" ] || fail "the window is titled \"$shown_title\", not \"$title\""

# Where a window (xwininfo's -id <id> or -root) stands on the screen: "x y width height".
placement() {
  xwininfo "$@" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }'
}

# The frame, title bar included, stands centred on the screen (openbox has no panels, so the
# available area is the whole screen). The window manager tells the frame's extents only
# after mapping, so the window may move once more.
frame_offset() {
  local extents l r t b x y w h sw sh
  extents="$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')"
  [ -n "$extents" ] || return 1
  IFS=, read -r l r t b <<<"$extents"
  read -r x y w h <<<"$(placement -id "$wid")"
  read -r _ _ sw sh <<<"$(placement -root)"
  # Twice the distance between the frame's centre and the screen's, in device pixels.
  echo "$((2 * (x - l) + l + w + r - sw)) $((2 * (y - t) + t + h + b - sh))"
}
for i in $(seq 50); do
  offset="$(frame_offset)" || offset="unknown"
  read -r dx dy <<<"$offset"
  [ "$offset" != unknown ] && [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] && break
  sleep 0.1
done
[ "$offset" != unknown ] && [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] ||
  fail "the window's frame is not centred on the screen (twice its offset: $offset)"
echo "frame centred: twice its offset from the screen's centre is ($dx, $dy) pixels"
read -r origin_x origin_y width height <<<"$(placement -id "$wid")"
[ "$width" = $((form_width * scale)) ] && [ "$height" = $((form_height * scale)) ] ||
  fail "the client area is ${width}x$height, not $((form_width * scale))x$((form_height * scale))"
echo "window $wid: client ${width}x${height} at ($origin_x, $origin_y), scale $scale"

# A press of the left button at a point of the client area given in the window's own
# (unscaled) pixels, as the X server delivers it.
click() {
  xdotool mousemove --window "$wid" $(($1 * scale)) $(($2 * scale)) click 1
}

# The seat count typed into Edit1 over what it held.
type_seat_count() {
  click $seat_count
  xdotool key ctrl+a
  xdotool type "$1"
}

# The client area of the last screenshot, kept as <out-dir>/<name>-<scale>x.png.
save_window() {
  convert "$work/shot.png" -crop "${width}x${height}+${origin_x}+${origin_y}" +repage \
    "$out/$1-${scale}x.png"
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
# 2*pi*(i+1)/n, counter-clockwise from the right-hand end; its middle, halfway between the
# circles, is well away from every line.
seat_points() {
  awk -v n="$1" -v x="$centre_x" -v y="$centre_y" -v r="$ring_middle" 'BEGIN {
    pi = 4 * atan2(1, 1)
    for (i = 0; i < n; i++) {
      a = 2 * pi * (i + 0.5) / n
      printf "%d,%d ", x + r * cos(a), y - r * sin(a)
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
  p="$(awk -v n="$1" -v b="$2" -v x="$centre_x" -v y="$centre_y" -v r="$ring_middle" 'BEGIN {
    a = 8 * atan2(1, 1) * b / n
    printf "%d %d", x + r * cos(a), y - r * sin(a)
  }')"
  click $p
}

# Before the first PLAY the table area is blank, in the window's own colour.
for i in $(seq 60); do
  shot
  read -r corner centre <<<"$(colours_at 5,5 "$centre_x,$centre_y")"
  [ "$centre" = "$corner" ] && [ "$centre" != FFFFFF ] && break
  sleep 0.25
done
[ "$centre" = "$corner" ] && [ "$centre" != FFFFFF ] ||
  fail "before PLAY the table area is not blank (centre $centre, corner $corner)"

# PLAY with the start-up settings: 22 seats, the human first. The table comes up empty.
click $play_button
wait_seats 22 "......................"

# The first press, anywhere, seats the opening couple: a man in seat 21, a woman in seat 0.
# The computer, second player, answers at boundary 2 (woman in seat 1, man in seat 2): that
# leaves one run of 18 seats between two men, worth 0 without a star, lost for the human.
click $anywhere_on_table
wait_seats 22 "WWM..................M"

# The human seats a couple at boundary 6 (man in 5, woman in 6). The computer's first legal
# boundary, 8 (4 is barred by the man in seat 2), leaves runs of 2 and 12 seats between men,
# again 0 without a star, so it takes 8.
click_boundary 22 6
wait_seats 22 "WWM..MWWM............M"
save_window window

# The table is drawn without smoothing: every pixel of the table square is black, white,
# blue, red or the window's colour.
table="$work/table.png"
convert "$work/shot.png" -crop "$((table_side * scale))x$((table_side * scale))+${origin_x}+${origin_y}" \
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

# How many pixels of the given colour (RRGGBB) a part of the client area shows in the last
# screenshot: "<width>x<height>+<x>+<y>" in unscaled pixels, the whole table by default.
pixels_of() {
  local colour="$1" area="${2:-${table_side}x$table_side+0+0}" w h x y
  IFS='x+' read -r w h x y <<<"$area"
  convert "$work/shot.png" \
    -crop "$((w * scale))x$((h * scale))+$((origin_x + x * scale))+$((origin_y + y * scale))" \
    +repage -depth 8 -format %c histogram:info:- |
    awk -v c="#$colour" '$3 == c { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# Waits until the table shows no blue and no red anywhere: what PLAY leaves, whatever the
# couples painted before left on the rim of the table.
wait_no_colour() {
  local blue red i
  for i in $(seq 60); do
    shot
    blue="$(pixels_of 0000FF)"
    red="$(pixels_of FF0000)"
    [ "$blue" -eq 0 ] && [ "$red" -eq 0 ] && return 0
    sleep 0.25
  done
  fail "$1: the table still shows $blue blue and $red red pixels"
}

# Waits until a part of the client area shows blue and another shows red (areas as for
# pixels_of).
wait_blue_and_red() {
  local blue_area="$1" red_area="$2" i
  for i in $(seq 60); do
    shot
    [ "$(pixels_of 0000FF "$blue_area")" -gt 0 ] && [ "$(pixels_of FF0000 "$red_area")" -gt 0 ] &&
      return 0
    sleep 0.25
  done
  fail "$3"
}

# A new PLAY on the same 22 seats, where the couples at boundaries 6 and 8 touched the outer
# circle: the table comes up with no colour left at all.
click $play_button
wait_seats 22 "......................"
wait_no_colour "PLAY after a game of 22 seats"

# 100,000 seats, each narrower than a pixel: every couple still shows as a blue and a red
# line across the ring. The opening couple lies at the right-hand end, the human's couple at
# boundary 25,000, straight up, with its man just right of the vertical and its woman just
# left of it.
type_seat_count 100000
click $play_button
wait_no_colour "PLAY on 100,000 seats"
click $anywhere_on_table
right_end="$((outer - inner + 10))x20+$((centre_x + inner - 5))+$((centre_y - 10))"
wait_blue_and_red "$right_end" "$right_end" \
  "the opening couple of 100,000 seats does not show at the right-hand end"
click_boundary 100000 25000
wait_blue_and_red "3x$((outer - inner))+$centre_x+$((centre_y - outer))" \
  "3x$((outer - inner))+$((centre_x - 3))+$((centre_y - outer))" \
  "the human's couple at boundary 25,000 of 100,000 does not show as a blue and a red line"
echo "100,000 seats: the couples show, $(pixels_of 0000FF) blue and $(pixels_of FF0000) red pixels"
save_window huge-table
click $play_button
wait_no_colour "PLAY after a game of 100,000 seats"

# The ink of the row of a value label (Label17 for the computer's, Label19 for the human's),
# from the label's left edge to the client area's right edge. Prints, in device pixels
# from the row's left: the crop's width, the last inked column, the last column of the
# value (ink in the bottom quarter of the text, which every digit reaches and an asterisk
# does not) and the first column of the star (ink right of the value), -1 when none.
label_ink() {
  local rect left top height width
  rect="$(layout_rect "$1")"
  read -r left top _ height <<<"$rect"
  width=$(((form_width - left) * scale))
  convert "$work/shot.png" \
    -crop "${width}x$((height * scale))+$((origin_x + left * scale))+$((origin_y + top * scale))" \
    +repage -colorspace gray -depth 8 txt:- |
    awk -v width="$width" '
      NR > 1 {
        split($1, p, /[,:]/)
        split($0, level, /[()]/)
        if (level[2] + 0 < 96) { n++; x[n] = p[1]; y[n] = p[2] }
      }
      END {
        if (n == 0) { print width, -1, -1, -1; exit }
        top = y[1]; bottom = y[1]; last = x[1]
        for (i = 1; i <= n; i++) {
          if (y[i] < top) top = y[i]
          if (y[i] > bottom) bottom = y[i]
          if (x[i] > last) last = x[i]
        }
        value = -1
        for (i = 1; i <= n; i++) if (4 * y[i] > top + 3 * bottom && x[i] > value) value = x[i]
        star = -1
        for (i = 1; i <= n; i++) if (x[i] > value && (star < 0 || x[i] < star)) star = x[i]
        print width, last, value, star
      }'
}

# Waits until a row of value labels shows a value, with a star after it when asked, whole
# inside the client area: no ink in its last column, which cuts any text that runs over.
wait_value_shown() {
  local label="$1" want_star="$2" what="$3" width last value star i
  for i in $(seq 60); do
    shot
    read -r width last value star <<<"$(label_ink "$label")"
    if [ "$want_star" = yes ]; then
      [ "$value" -ge 0 ] && [ "$star" -gt "$value" ] && break
    else
      [ "$value" -ge 0 ] && [ "$star" -lt 0 ] && break
    fi
    sleep 0.25
  done
  [ "$value" -ge 0 ] || fail "$what: no value is shown"
  if [ "$want_star" = yes ]; then
    [ "$star" -gt "$value" ] || fail "$what: no star after the value"
  else
    [ "$star" -lt 0 ] || fail "$what: ink after the value from column $star, where none belongs"
  fi
  [ "$last" -lt $((width - 1)) ] ||
    fail "$what: the text runs to the window's edge (ink up to column $last of $width)"
  echo "$what: value inked up to column $value, star from $star, last ink $last of $width"
}

# A long value: 46 seats, the computer first. Its opening leaves 2^-14, "6.103515625E-5",
# which must show whole: before, it was cut to "6.10351562" at the window's edge.
click $computer_first
type_seat_count 46
click $play_button
wait_seats 46 "W$(printf '.%.0s' $(seq 44))M"
wait_value_shown Label17 no "46 seats, the computer's value"
save_window long-value

# A long value with a star: 41 seats, the human first, the opening and a couple at boundary
# 7 leave "0.0009765625" with a star in the human's row; the star stands after the value.
click $human_first
type_seat_count 41
click $play_button
wait_seats 41 "$(printf '.%.0s' $(seq 41))"
click $anywhere_on_table
sleep 0.5
click_boundary 41 7
wait_value_shown Label19 yes "41 seats, the human's value"
save_window value-and-star

# Enter, keypad Enter and Space each press the focused PLAY. Shift+Tab from the seat count
# goes back to PLAY, the first tab stop; each count shows that its own PLAY ran.
click $computer_first
for run in "5 Return" "7 KP_Enter" "9 space"; do
  read -r n key <<<"$run"
  type_seat_count "$n"
  xdotool key shift+Tab
  xdotool key "$key"
  wait_seats "$n" "W$(printf '.%.0s' $(seq $((n - 2))))M"
  echo "$key on the focused PLAY started a game of $n seats"
done

# Second player on 3 seats: the computer's opening leaves the human no move, and a message
# box says so. It is answered from the keyboard.
xdotool windowactivate --sync "$wid"
click $computer_first
type_seat_count 3
click $play_button
box="$(wait_window Tevalune)" || fail "no message box titled Tevalune appeared"
wait_seats 3 "W.M"
# The box asks for no minimise and no maximise (Motif functions 0x08 and 0x10; openbox keeps
# its buttons all the same, by its own policy) and stands centred across the window.
hints="$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.*= *//p')"
functions="$(cut -d, -f2 <<<"$hints" | tr -d ' ')"
[ -n "$functions" ] && [ $((functions & 0x18)) -eq 0 ] ||
  fail "the message box may be minimised or maximised (Motif hints: $hints)"
# Its size is fixed, so even openbox offers no maximise for it.
actions="$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)"
grep -q _NET_WM_ACTION_MOVE <<<"$actions" ||
  fail "the window manager has not yet told what the box allows: $actions"
grep -q -e MAXIMIZE -e RESIZE <<<"$actions" &&
  fail "the window manager lets the message box be maximised or resized: $actions"
read -r box_x box_y box_width box_height <<<"$(placement -id "$box")"
off_centre=$((2 * box_x + box_width - 2 * origin_x - width))
[ "${off_centre#-}" -le $((6 * scale)) ] ||
  fail "the message box stands $((off_centre / 2)) pixels off the window's centre line"
convert "$work/shot.png" -crop "$((box_width + 2))x$((box_height + 30))+$((box_x - 1))+$((box_y - 25))" \
  +repage "$out/message-box-${scale}x.png"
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
