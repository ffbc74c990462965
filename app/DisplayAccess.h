// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program says when it has no display to show its window on: one plain line and
// exit status 1, in place of Qt's abort with advice to reinstall, which does not help.

#include <string>

// The one line to say, before Qt starts, where the program can tell that no display will
// open; empty where Qt is to try. Qt on a Unix desktop shows its windows on an X11 or a
// Wayland display, named by DISPLAY or WAYLAND_DISPLAY, unless QT_QPA_PLATFORM picks another
// platform; any one of the three gets past the first check. The second is for a Wayland
// display that is all Qt could open but that the Wayland library cannot reach, since its
// socket is in XDG_RUNTIME_DIR, which is not set: the library would print a line of its own
// first. Always empty where Qt needs no display server.
std::string DisplayRefusal();

// Where Qt would try such a Wayland display first and X11 after it, as it does unless
// QT_QPA_PLATFORM says otherwise, leaves the Wayland platform out of QT_QPA_PLATFORM, so
// that Qt goes to X11 at once and the Wayland library says nothing.
void SkipUnreachableWayland();

// Holds Qt's messages back while the application object is built, which is when Qt's platform
// plugin opens the display. When the display named cannot be opened (a stale DISPLAY, a
// remote shell without forwarding), the plugin warns and Qt ends the program through qFatal;
// that fatal message, on a display platform, becomes the one line "tevalune: could not open
// the display named by DISPLAY=..." and status 1. Release(), or the holder's end, passes the
// held messages on to Qt's handler as they were. Nothing is probed: start-up costs what it did.
class HeldQtMessages {
public:
    HeldQtMessages();
    ~HeldQtMessages();
    HeldQtMessages(const HeldQtMessages&) = delete;
    HeldQtMessages& operator=(const HeldQtMessages&) = delete;

    void Release();
};
