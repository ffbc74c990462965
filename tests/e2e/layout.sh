# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the window tests, Debian's test of the installed window and the version check:
# where the controls and the table stand and what the window is titled, read from the layout
# (window/UTevalune.ui) and the table's geometry (window/TableGeometry.h), so that nothing
# writes a coordinate or the title of its own.

layout_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../window" && pwd)"

# A control's rectangle as the layout places it, in the window's own (unscaled) pixels:
# "x y width height", the parents' offsets added (the form's own place is the window's).
layout_rect() {
  awk -v name="$1" '
    /<widget / {
      depth++
      match($0, /name="[^"]*"/)
      widget[depth] = substr($0, RSTART + 6, RLENGTH - 7)
    }
    /<\/widget>/ { depth-- }
    /name="geometry"/ {
      gsub(/<[^>]*>/, " ")
      split($0, f, " ")
      x[depth] = (depth > 1) ? x[depth - 1] + f[1] : 0
      y[depth] = (depth > 1) ? y[depth - 1] + f[2] : 0
      if (widget[depth] == name) { print x[depth], y[depth], f[3], f[4]; found = 1 }
    }
    END { if (!found) { print "FAIL: no " name " in the layout" > "/dev/stderr"; exit 1 } }
  ' "$layout_dir/UTevalune.ui"
}

# The point a click takes for a control: half its height in from its left and top edges,
# inside every control and on a radio button's indicator (a radio button takes clicks only
# on its indicator and text).
click_point() {
  local rect x y h
  rect="$(layout_rect "$1")"
  read -r x y _ h <<<"$rect"
  echo "$((x + h / 2)) $((y + h / 2))"
}

# The window's title as the layout gives it.
layout_title() {
  sed -n 's|.*name="windowTitle"><string>\([^<]*\)</string>.*|\1|p' "$layout_dir/UTevalune.ui" |
    grep . || { echo "FAIL: no window title in the layout" >&2; return 1; }
}

# A constant of the table's geometry (CentreX, CentreY, InnerRadius, OuterRadius).
table_constant() {
  sed -n "s/^constexpr int $1 = \([0-9]\+\);/\1/p" "$layout_dir/TableGeometry.h" | grep . ||
    { echo "FAIL: no $1 in TableGeometry.h" >&2; return 1; }
}
