#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the window's controls and its table stand, and what the window is titled, read from
the layout (window/UTevalune.ui) and the table's geometry (window/TableGeometry.h), so that no
test or script writes a coordinate or the title of its own.

As a command, for the shell scripts, `layout.py title` prints the window's title.
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

WINDOW_DIR = Path(__file__).resolve().parents[2] / "window"


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def click_point(self) -> tuple[int, int]:
        """Half its height in from its left and top edges: inside every control, and on a
        radio button's indicator (a radio button takes clicks only on its indicator and
        text)."""
        half = self.height // 2
        return self.x + half, self.y + half


@dataclass(frozen=True)
class Table:
    """The round table: its centre and the ring of seats between its two circles."""

    centre_x: int
    centre_y: int
    inner_radius: int
    outer_radius: int

    def ring_point(self, turns: float) -> tuple[int, int]:
        """The point halfway between the circles at the given fraction of a full turn,
        counter-clockwise from the right-hand end (y grows downwards on the screen)."""
        radius = (self.inner_radius + self.outer_radius) // 2
        angle = 2 * math.pi * turns
        return (int(self.centre_x + radius * math.cos(angle)),
                int(self.centre_y - radius * math.sin(angle)))

    def boundary_point(self, boundary: int, seats: int) -> tuple[int, int]:
        """Line `boundary` of a `seats`-seat table, in the middle of the ring."""
        return self.ring_point(boundary / seats)

    def seat_point(self, seat: int, seats: int) -> tuple[int, int]:
        """The middle of a seat, the ring sector between lines `seat` and `seat` + 1: well
        away from every line."""
        return self.ring_point((seat + 0.5) / seats)


class Layout:
    def __init__(self, window_dir: Path = WINDOW_DIR):
        self._form = ElementTree.parse(window_dir / "UTevalune.ui").getroot().find("widget")
        self._geometry = (window_dir / "TableGeometry.h").read_text(encoding="utf-8")

    def rect(self, name: str) -> Rect:
        """A control's rectangle as the layout places it, its parents' offsets added; the
        form's own place is the window's, (0, 0)."""
        found = _find(self._form, name, 0, 0, top_level=True)
        if found is None:
            raise LookupError(f"no {name} in the layout")
        return found

    def title(self) -> str:
        title = self._form.find("property[@name='windowTitle']/string")
        if title is None or not title.text:
            raise LookupError("no window title in the layout")
        return title.text

    def table_constant(self, name: str) -> int:
        found = re.search(rf"^constexpr int {name} = (\d+);$", self._geometry, re.MULTILINE)
        if found is None:
            raise LookupError(f"no {name} in TableGeometry.h")
        return int(found.group(1))

    def table(self) -> Table:
        return Table(*(self.table_constant(name)
                       for name in ("CentreX", "CentreY", "InnerRadius", "OuterRadius")))


def _geometry(widget: ElementTree.Element) -> tuple[int, int, int, int]:
    rect = widget.find("property[@name='geometry']/rect")
    if rect is None:
        raise LookupError(f"{widget.get('name')} has no geometry in the layout")
    return tuple(int(rect.findtext(field)) for field in ("x", "y", "width", "height"))


def _find(widget: ElementTree.Element, name: str, left: int, top: int,
          top_level: bool = False) -> Rect | None:
    x, y, width, height = _geometry(widget)
    x, y = (0, 0) if top_level else (left + x, top + y)
    if widget.get("name") == name:
        return Rect(x, y, width, height)
    for child in widget.findall("widget"):
        found = _find(child, name, x, y)
        if found is not None:
            return found
    return None


def main(argv: list[str]) -> int:
    if argv != ["title"]:
        print("usage: layout.py title", file=sys.stderr)
        return 2
    try:
        print(Layout().title())
    except LookupError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
