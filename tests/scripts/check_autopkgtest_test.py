#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/check-autopkgtest.sh with a stub autopkgtest in place of the real one: the stub
writes a summary as autopkgtest does and ends with the status this test gives it."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-autopkgtest.sh"

# autopkgtest's exit status: 0 when every test passed, 4 when one failed, 12 or 16 when the
# testbed itself failed.
AUTOPKGTEST = """#!/bin/sh
for argument; do
  case "$argument" in --output-dir=*) out="${argument#--output-dir=}" ;; esac
done
mkdir -p "$out"
printf '%s\\n' "$STUB_SUMMARY" >"$out/summary"
echo "autopkgtest stub: $*"
exit "$STUB_STATUS"
"""


class CheckAutopkgtestTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        stub = self.work / "bin"
        stub.mkdir()
        (stub / "autopkgtest").write_text(AUTOPKGTEST)
        (stub / "autopkgtest").chmod(0o755)
        self.path = f"{stub}{os.pathsep}{os.environ['PATH']}"

    def check(self, status: int, summary: str):
        environment = dict(os.environ, PATH=self.path, STUB_STATUS=str(status),
                           STUB_SUMMARY=summary)
        arguments = [self.work / "chroot", self.work / "tevalune.deb", self.work / "source",
                     self.work / "autopkgtest"]
        return subprocess.run([SCRIPT, *arguments], env=environment, capture_output=True,
                              text=True, timeout=60)

    def test_passes_when_every_debian_test_passes(self):
        run = self.check(0, "window PASS\nno-display PASS")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("check-autopkgtest: window PASS", run.stdout)
        self.assertIn("every test of debian/tests/control passed", run.stdout)

    def test_fails_when_a_debian_test_fails(self):
        run = self.check(4, "window FAIL non-zero exit status 1\nno-display PASS")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("check-autopkgtest: window FAIL", run.stdout)
        self.assertIn("autopkgtest failed with status 4", run.stderr)
        self.assertNotIn("passed", run.stdout.splitlines()[-1])

    def test_fails_when_the_testbed_fails(self):
        run = self.check(16, "")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("autopkgtest failed with status 16", run.stderr)


if __name__ == "__main__":
    unittest.main()
