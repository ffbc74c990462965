// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QWidget;

// The window's icon, in each size that a title bar or a window switcher shows
// (TEVALUNE_WINDOW_ICON_SIZES in app/CMakeLists.txt), so that each picks a sharp one.
QIcon WindowIcon();

// Gives the application, and so each of its windows, that icon once `window` has painted its
// first frame. Reading the icon's pictures loads every image format plugin Qt has (to ask
// each whether it reads PNG), and on X11 the window manager takes the pictures in before it
// shows the window: done earlier, both would delay the first frame.
void SetWindowIconAfterFirstFrame(QWidget& window);
