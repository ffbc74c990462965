#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/wait-for-window.sh with a stub xdotool in place of the real one: the stub lists
the windows that this test gives it, the visible ones alone when asked for them."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "wait-for-window.sh"

# Lists the ids in $STUB/visible for "search --onlyvisible", in $STUB/all otherwise.
XDOTOOL = """#!/bin/sh
case " $* " in
*" --onlyvisible "*) cat "$STUB/visible" 2>/dev/null ;;
*) cat "$STUB/all" 2>/dev/null ;;
esac
"""

# Longer than any wait here should take, shorter than the script's default deadline (30 s).
PATIENCE = 15


class WaitForWindowTest(unittest.TestCase):
    def setUp(self):
        self.stub = Path(self.enterContext(tempfile.TemporaryDirectory()))
        xdotool = self.stub / "xdotool"
        xdotool.write_text(XDOTOOL)
        xdotool.chmod(0o755)
        self.environment = dict(os.environ, STUB=str(self.stub),
                                PATH=f"{self.stub}{os.pathsep}{os.environ['PATH']}")

    def windows(self, visible: list[str], unmapped: list[str] = ()):
        (self.stub / "visible").write_text("".join(f"{id}\n" for id in visible))
        (self.stub / "all").write_text("".join(f"{id}\n" for id in [*unmapped, *visible]))

    def living_process(self) -> int:
        process = subprocess.Popen(["sleep", "60"])
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process.pid

    def ended_process(self) -> int:
        process = subprocess.Popen(["true"])
        process.wait()
        return process.pid

    def wait(self, *arguments: str):
        begin = time.monotonic()
        run = subprocess.run([SCRIPT, *arguments], env=self.environment, capture_output=True,
                             text=True, timeout=PATIENCE)
        return run, time.monotonic() - begin

    def test_prints_the_visible_window_not_an_unmapped_one(self):
        self.windows(visible=["0x2000007"], unmapped=["0x2000001"])
        run, _ = self.wait(str(self.living_process()))
        self.assertEqual((run.returncode, run.stdout), (0, "0x2000007\n"), run.stderr)

    def test_gives_up_at_the_deadline_it_is_given(self):
        self.windows(visible=[], unmapped=["0x2000001"])
        run, seconds = self.wait(str(self.living_process()), "1")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        self.assertIn("showed no window within 1 s", run.stderr)
        self.assertLess(seconds, 5)

    def test_stops_when_the_process_ends(self):
        self.windows(visible=[])
        pid = self.ended_process()
        run, seconds = self.wait(str(pid))
        self.assertEqual(run.returncode, 1)
        self.assertIn(f"process {pid} ended without showing a window", run.stderr)
        self.assertLess(seconds, 5)


if __name__ == "__main__":
    unittest.main()
