// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the fonts of the desktop the game was designed for available to the program, where a
// metric-compatible copy is installed: Tahoma, from Wine's fonts (Debian's fonts-wine), which
// lies outside fontconfig's folders. Without it, Tahoma resolves to a wider sans-serif and
// the designed layout holds less. Safe to call more than once.
void RegisterSystemFonts();
