// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's one window as the program runs it, once the application object exists: created
// as Form1, given its icon once it has painted its first frame (WindowIcon.h), shown, and
// served by the message loop until it is closed. An exception that leaves the window's
// creation or the loop is shown by the default display of errors.
void RunGameWindow();
