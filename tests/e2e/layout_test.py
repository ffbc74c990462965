#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layout reader (scripts/lib/layout.py) against the places the window's own layout test
(tests/window/LayoutTest.cpp) states: the panel at (600, 0) and each control inside it, so
absolute places are the panel's offset plus the control's; and against points on the table
worked out by hand."""

import subprocess
import sys
import unittest
from pathlib import Path

LIB = Path(__file__).resolve().parents[2] / "scripts" / "lib"
sys.path.insert(0, str(LIB))
import layout  # noqa: E402


class LayoutReaderTest(unittest.TestCase):
    def setUp(self):
        self.layout = layout.Layout()

    def test_absolute_places(self):
        rows = {
            "TForm1": (0, 0, 742, 606),  # the form's own place is the window's
            "Panel1": (600, 0, 150, 650),
            "Button1": (600 + 24, 559, 75, 25),
            "Edit1": (600 + 24, 520, 81, 33),
            "RadioButton2": (600 + 24, 473, 113, 17),
        }
        for name, expected in rows.items():
            with self.subTest(name):
                r = self.layout.rect(name)
                self.assertEqual((r.x, r.y, r.width, r.height), expected)

    def test_labels_sized_to_their_text(self):
        # Their widths follow the text; their places and heights are designed.
        rows = {"Label17": (616, 388, 25), "Label19": (616, 419, 25), "Label1": (624, 496, 13)}
        for name, expected in rows.items():
            with self.subTest(name):
                r = self.layout.rect(name)
                self.assertEqual((r.x, r.y, r.height), expected)

    def test_click_points_half_the_height_in(self):
        rows = {"Button1": (624 + 12, 559 + 12), "RadioButton1": (624 + 8, 450 + 8)}
        for name, expected in rows.items():
            with self.subTest(name):
                self.assertEqual(self.layout.rect(name).click_point(), expected)

    def test_unknown_control(self):
        with self.assertRaises(LookupError):
            self.layout.rect("Button2")

    def test_title(self):
        self.assertEqual(self.layout.title(), "Tevalune Game  ver.1.0")
        shown = subprocess.run([sys.executable, LIB / "layout.py", "title"], check=True,
                               capture_output=True, text=True).stdout
        self.assertEqual(shown, "Tevalune Game  ver.1.0\n")

    def test_table(self):
        self.assertEqual(self.layout.table(), layout.Table(300, 300, 230, 280))

    def test_points_on_the_ring(self):
        # The ring's middle is 255 pixels out; 255 cos(pi/4) = 180.31, and a point's coordinates
        # are truncated.
        table = self.layout.table()
        rows = {
            "right-hand end": (table.boundary_point(0, 22), (555, 300)),
            "straight up": (table.boundary_point(25000, 100000), (300, 45)),
            "seat 0 of 4": (table.seat_point(0, 4), (480, 119)),
            "seat 1 of 4": (table.seat_point(1, 4), (119, 119)),
            "seat 2 of 4": (table.seat_point(2, 4), (119, 480)),
        }
        for name, (point, expected) in rows.items():
            with self.subTest(name):
                self.assertEqual(point, expected)


if __name__ == "__main__":
    unittest.main()
