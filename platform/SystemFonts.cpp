// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

// Adds each of two Tahoma files to Qt's application fonts if it exists at its fixed path. The
// initializer of the static runs the loop once, so later calls do nothing.
void RegisterSystemFonts() {
    static const bool registered = [] {
        for (const char* path :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            const QString file = QString::fromLatin1(path);
            if (QFile::exists(file)) {
                QFontDatabase::addApplicationFont(file);
            }
        }
        return true;
    }();
    (void)registered;
}
