#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/windows-summary.py on reports written here: CTest's JUnit report and GoogleTest's
XML reports, in the shapes the two programs write them, with the counts known by hand."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SUMMARY = Path(__file__).resolve().parents[2] / "scripts" / "windows-summary.py"


PASSED = '<testcase name="Passes" status="run" result="completed"/>'
FAILED = '<testcase name="Fails" status="run" result="completed"><failure message="x"/></testcase>'
SKIPPED = '<testcase name="Skips" status="run" result="skipped"><skipped message=""/></testcase>'
DISABLED = '<testcase name="DISABLED_Waits" status="notrun" result="suppressed"/>'


def gtest_report(passed: int, failed: int = 0, skipped: int = 0, disabled: int = 0) -> str:
    cases = [PASSED] * passed + [FAILED] * failed + [SKIPPED] * skipped + [DISABLED] * disabled
    total = len(cases)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<testsuites tests="{total}" failures="{failed}" disabled="{disabled}" errors="0">\n'
        f'<testsuite name="Suite" tests="{total}">\n' + "\n".join(cases) + "\n</testsuite>\n"
        "</testsuites>\n"
    )


class WindowsSummaryTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.reports = self.work / "gtest-results"
        self.reports.mkdir()

    def summarise(self, ctest_statuses: dict[str, str], reports: dict[str, str]):
        cases = "".join(f'<testcase name="{name}" classname="{name}" status="{status}"/>\n'
                        for name, status in ctest_statuses.items())
        junit = self.work / "windows-check.xml"
        junit.write_text('<?xml version="1.0" encoding="UTF-8"?>\n'
                         f'<testsuite tests="{len(ctest_statuses)}">\n{cases}</testsuite>\n')
        for name, text in reports.items():
            (self.reports / f"{name}.xml").write_text(text)
        run = subprocess.run([sys.executable, SUMMARY, junit, self.reports],
                             capture_output=True, text=True, timeout=60)
        return run.returncode, run.stdout.splitlines()

    def test_counts_of_suites_that_passed(self):
        status, lines = self.summarise(
            {"engine_tests": "run", "platform_core_tests": "run"},
            {"engine_tests": gtest_report(5), "platform_core_tests": gtest_report(3)})
        self.assertEqual(status, 0)
        self.assertRegex(lines[0], r"^  engine_tests +ok +5 passed, 0 failed$")
        self.assertEqual(lines[-1], "windows-check: 8 passed, 0 failed")

    def test_skipped_and_disabled_tests_are_not_passes(self):
        status, lines = self.summarise({"engine_tests": "run"},
                                       {"engine_tests": gtest_report(4, skipped=2, disabled=1)})
        self.assertEqual(status, 0)
        self.assertRegex(lines[0], r"4 passed, 0 failed \(2 skipped\)$")
        self.assertEqual(lines[-1], "windows-check: 4 passed, 0 failed")

    def test_a_failing_case_fails_the_check(self):
        status, lines = self.summarise({"engine_tests": "fail"},
                                       {"engine_tests": gtest_report(4, failed=1)})
        self.assertEqual(status, 1)
        self.assertRegex(lines[0], r"FAILED +4 passed, 1 failed$")

    def test_a_program_that_fails_after_its_tests_fails_the_check(self):
        status, lines = self.summarise({"engine_tests": "fail"}, {"engine_tests": gtest_report(4)})
        self.assertEqual(status, 1)
        self.assertIn("4 passed, 1 failed (the program failed after its tests)", lines[0])

    def test_a_suite_without_its_report_fails_the_check(self):
        status, lines = self.summarise({"engine_tests": "run", "platform_core_tests": "fail"},
                                       {"engine_tests": gtest_report(2)})
        self.assertEqual(status, 1)
        self.assertIn("0 passed, 1 failed (no GoogleTest report", lines[1])
        self.assertEqual(lines[-1], "windows-check: 2 passed, 1 failed")

    def test_no_suite_at_all_fails_the_check(self):
        status, lines = self.summarise({}, {})
        self.assertEqual(status, 1)
        self.assertEqual(lines, ["  no suite ran", "windows-check: 0 passed, 1 failed"])


if __name__ == "__main__":
    unittest.main()
