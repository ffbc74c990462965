#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The counts of the Windows check (windows-check.sh), one line per suite and their total:

    windows-summary.py <CTest JUnit report> <folder of GoogleTest XML reports>

CTest's JUnit report says which suite ran to a pass; GoogleTest's own report, one per suite
and named after it, gives its counts. A test that GoogleTest skipped or that is disabled did
not pass. Exits with status 1 when any suite failed, ran no report or none ran at all."""

import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Suite:
    name: str
    passed: int
    failed: int
    note: str = ""


def count_suite(name: str, ctest_status: str, report: Path) -> Suite:
    if not report.is_file():
        return Suite(name, 0, 1, " (no GoogleTest report: did not run to the end)")
    try:
        root = ElementTree.parse(report).getroot()
    except ElementTree.ParseError:
        return Suite(name, 0, 1, " (its GoogleTest report is cut short)")
    skipped = sum(1 for case in root.iter("testcase") if case.get("result") == "skipped")
    failed = int(root.get("failures", "0"))
    disabled = int(root.get("disabled", "0"))
    passed = int(root.get("tests", "0")) - failed - disabled - skipped
    note = ""
    if ctest_status != "run" and failed == 0:
        failed, note = 1, " (the program failed after its tests)"
    if skipped:
        note += f" ({skipped} skipped)"
    return Suite(name, passed, failed, note)


def summarise(junit: Path, reports: Path) -> tuple[str, bool]:
    suites = []
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        name = case.get("name", "")
        suites.append(count_suite(name, case.get("status", ""), reports / f"{name}.xml"))
    width = max((len(s.name) for s in suites), default=0)
    lines = [
        f"  {s.name:<{width}} {'ok    ' if s.failed == 0 else 'FAILED'}  "
        f"{s.passed} passed, {s.failed} failed{s.note}"
        for s in suites
    ]
    passed = sum(s.passed for s in suites)
    failed = sum(s.failed for s in suites)
    if not suites:
        lines.append("  no suite ran")
        failed = 1
    lines.append(f"windows-check: {passed} passed, {failed} failed")
    return "\n".join(lines), failed == 0


def main() -> int:
    junit, reports = (Path(argument) for argument in sys.argv[1:3])
    try:
        text, passed = summarise(junit, reports)
    except (OSError, ElementTree.ParseError) as error:
        text = f"  no CTest report to read: {error}\nwindows-check: 0 passed, 1 failed"
        passed = False
    print(text)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
