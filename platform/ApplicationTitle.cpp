// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationTitle.h"

#include <QCoreApplication>

QString TitleFromExecutable(const QString& path) {
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name.truncate(dot);
    }
    if (name.isEmpty()) {
        return name;
    }
    // The first character may be a surrogate pair; change case on whole characters.
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength).toUpper() + name.mid(firstLength).toLower();
}

QString ApplicationTitle() {
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}
