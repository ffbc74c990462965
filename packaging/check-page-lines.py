#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tevalune authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Manual pages as man-db lays them out on terminals from 60 to 120 columns wide.

On every width no line is wider than the terminal, which would wrap it at any character;
no line ends in an opening bracket or begins with a closing one or with a Japanese comma or
full stop; and man says nothing on its error output, where groff's warnings go.

    check-page-lines.py <page>...

A page may be gzipped, as installed. man-db takes only the character set from the locale,
so a UTF-8 locale that every system has serves for the Japanese page too; the language it
takes from the page's folder (a page under ja/ is laid out with groff's ja.tmac), so give
the installed path.
"""
import concurrent.futures
import os
import subprocess
import sys
import unicodedata

WIDTHS = range(60, 121)
OPENING = "「『（［【〔｛〈《"
NEVER_FIRST = "」』）］】〕｝〉》、。"


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def render(page, width):
    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LANGUAGE="", MANWIDTH=str(width))
    env.pop("MAN_KEEP_FORMATTING", None)
    return subprocess.run(["man", "-l", page], env=env, capture_output=True, text=True,
                          check=False)


def faults_at(page, width):
    shown = render(page, width)
    faults = []
    if shown.returncode != 0 or shown.stderr:
        faults.append(f"man said (status {shown.returncode}): {shown.stderr.strip()}")
    for number, line in enumerate(shown.stdout.splitlines(), 1):
        text = line.strip()
        if columns(line) > width:
            faults.append(f"line {number} is {columns(line)} columns wide: {text}")
        if text and text[-1] in OPENING:
            faults.append(f"line {number} ends in {text[-1]}: {text}")
        if text and text[0] in NEVER_FIRST:
            faults.append(f"line {number} begins with {text[0]}: {text}")
    return [f"{page}, {width} columns: {fault}" for fault in faults]


def main(pages):
    layouts = [(page, width) for page in pages for width in WIDTHS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        faults = [f for found in pool.map(lambda l: faults_at(*l), layouts) for f in found]
    for fault in faults:
        print(f"check-page-lines: {fault}", file=sys.stderr)
    if faults or not pages:
        return 1
    print(f"check-page-lines: {len(pages)} pages laid out well at {WIDTHS.start} to "
          f"{WIDTHS.stop - 1} columns")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
