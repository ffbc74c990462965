// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The title of the message boxes: the executable's file name without its folder, cut at its
// first '.', with every letter after the first in lower case and the first in upper case.
// "/usr/bin/tevalune" gives "Tevalune", "TEVALUNE.bin.x" "Tevalune".
QString TitleFromExecutable(const QString& path);

// The title of the running program, from the executable's own file.
QString ApplicationTitle();
