#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every test that CTest lists in a build has a time limit (its TIMEOUT property):
    time_limits_test.py <ctest> <build dir>"""

import json
import subprocess
import sys


def main() -> int:
    ctest, build = sys.argv[1:3]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             capture_output=True, text=True, check=True, timeout=120)
    # GoogleTest's stand-in for a program not built yet fails on its own.
    tests = [test for test in json.loads(listing.stdout)["tests"]
             if not test["name"].endswith("_NOT_BUILT")]
    unlimited = [test["name"] for test in tests
                 if not any(p["name"] == "TIMEOUT" and p["value"] > 0
                            for p in test.get("properties", []))]
    for name in unlimited:
        print(f"time_limits_test: {name} has no time limit")
    limited = len(tests) - len(unlimited)
    print(f"time_limits_test: {limited} of {len(tests)} tests have a time limit")
    return 1 if unlimited or not tests else 0


if __name__ == "__main__":
    sys.exit(main())
