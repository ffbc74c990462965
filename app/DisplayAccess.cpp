// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayAccess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

bool Set(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// The display variables that are set, as "DISPLAY=:1 or WAYLAND_DISPLAY=wayland-0".
QByteArray NamedDisplays() {
    QByteArray names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (Set(variable)) {
            names +=
                (names.isEmpty() ? "" : " or ") + QByteArray(variable) + '=' + qgetenv(variable);
        }
    }
    return names;
}

std::string CouldNotOpen(const QByteArray& displays) {
    return "tevalune: could not open the display named by " + displays.toStdString();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether a Wayland display is all that Qt could open: QT_QPA_PLATFORM lists Wayland's
// platforms and no other but X11's without DISPLAY; or it lists none, and Qt's own choice,
// which falls back on X11 alone, has no DISPLAY.
bool OnlyWaylandCanOpen() {
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = Set("DISPLAY");
    if (platforms.isEmpty()) {
        return !x11;
    }
    for (const QByteArray& platform : platforms.split(';')) {
        if (platform.startsWith("xcb") ? x11 : !platform.startsWith("wayland")) {
            return false;
        }
    }
    return true;
}

// Whether the Wayland library can find the display's socket: given as a socket already
// open, as a full path, or as a name in XDG_RUNTIME_DIR, which must be a full path itself.
bool WaylandSocketFindable() {
    return Set("WAYLAND_SOCKET") || qgetenv("WAYLAND_DISPLAY").startsWith('/') ||
           qgetenv("XDG_RUNTIME_DIR").startsWith('/');
}
#endif

} // namespace

std::string DisplayRefusal() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        return "tevalune: no display found: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
               "(Wayland) is set";
    }
    if (Set("WAYLAND_DISPLAY") && OnlyWaylandCanOpen() && !WaylandSocketFindable()) {
        return CouldNotOpen(NamedDisplays()) +
               ": XDG_RUNTIME_DIR, the folder of its socket, is not set to a full path";
    }
#endif
    return {};
}

void SkipUnreachableWayland() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!Set("WAYLAND_DISPLAY") || WaylandSocketFindable() || OnlyWaylandCanOpen()) {
        return;
    }
    QByteArray others;
    for (const QByteArray& platform : qgetenv("QT_QPA_PLATFORM").split(';')) {
        if (!platform.isEmpty() && !platform.startsWith("wayland")) {
            others += (others.isEmpty() ? "" : ";") + platform;
        }
    }
    qputenv("QT_QPA_PLATFORM", others.isEmpty() ? QByteArray("xcb") : others);
#endif
}

namespace {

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
            std::fprintf(stderr, "%s\n", CouldNotOpen(displays).c_str());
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
