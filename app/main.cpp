// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point: prepares the application, creates the one window and runs the
// message loop until it is closed. The command line is not read.
#include "Application.h"
#include "DisplayAccess.h"
#include "GameWindow.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (const std::string refusal = DisplayRefusal(); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
    }
    SkipUnreachableWayland();
    // Qt would take -reverse, -qwindowtitle, -qwindowgeometry and the like from the command
    // line; the game reads none, so Qt gets only the program's name. Its QT_* environment
    // variables still apply.
    char empty[] = "";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : empty, nullptr};
    int qtArgc = 1;
    try {
        HeldQtMessages held;
        TApplication app(qtArgc, qtArgv);
        held.Release();
        // Lets the desktop match the window with its installed entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral(TEVALUNE_APP_ID));
        RunGameWindow();
    } catch (...) {
        // The application object itself could not start: nothing can show a box.
    }
    return 0;
}
