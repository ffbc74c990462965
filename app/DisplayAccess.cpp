// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayAccess.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

bool DisplayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

namespace {

// The display variables that are set, as "DISPLAY=:1 or WAYLAND_DISPLAY=wayland-0".
QByteArray NamedDisplays() {
    QByteArray names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            names +=
                (names.isEmpty() ? "" : " or ") + QByteArray(variable) + '=' + qgetenv(variable);
        }
    }
    return names;
}

// Whether Qt was left to choose its platform or asked for one that shows windows on a display.
bool DisplayPlatform() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
std::mutex heldMutex;
std::vector<HeldMessage> held;

void PassOn() {
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qtHandler(m.type, context, m.text);
    }
    held.clear();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray displays = NamedDisplays();
        if (!displays.isEmpty() && DisplayPlatform()) {
            std::fprintf(stderr, "tevalune: could not open the display named by %s\n",
                         displays.constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        // Not a display of ours to name: Qt's own word, after what led to it.
        PassOn();
        qtHandler(type, context, text);
        return;
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

HeldQtMessages::HeldQtMessages() {
    qtHandler = qInstallMessageHandler(&Hold);
}

HeldQtMessages::~HeldQtMessages() {
    Release();
}

void HeldQtMessages::Release() {
    if (qtHandler != nullptr) {
        qInstallMessageHandler(qtHandler);
        PassOn();
        qtHandler = nullptr;
    }
}
