// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

BusyCursor::BusyCursor(bool needed) : active_(needed) {
    if (active_) {
        // Qt keeps override cursors on a stack, so this push needs exactly one restore.
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

BusyCursor::~BusyCursor() {
    Release();
}

void BusyCursor::Release() {
    if (active_) {
        QApplication::restoreOverrideCursor();
    }
    // After an early Release(), the destructor's second call then pops nothing, leaving any outer
    // override cursor in place.
    active_ = false;
}
