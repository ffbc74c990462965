// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ErrorDisplay.h"

#include <utility>

// Runs an event handler the way the window system runs one: an exception that escapes it is
// shown by the default display of errors, and the program goes on.
// The catch must be here, around our own code: the Qt libraries the program runs on have no
// unwind tables, so an exception may never travel up through Qt's event delivery.
template <class F> void Dispatch(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        HandleCurrentException();
    }
}
