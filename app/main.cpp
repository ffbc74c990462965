// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's entry point: prepares the application, creates the one window and runs the
// message loop until it is closed. The command line is not read.
#include "Application.h"
#include "Exception.h"
#include "UTevalune.h"
#include "WindowIcon.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Qt on a Unix desktop shows its windows on an X11 or a Wayland display, named by these
// variables, unless QT_QPA_PLATFORM picks another platform. Without any of them Qt can only
// abort, with advice to reinstall that does not help; a plain word serves better.
bool DisplayNamed() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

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

// Qt's platform plugin opens the display while the application object is built. When the
// display named cannot be opened (a stale DISPLAY, a remote shell without forwarding), the
// plugin warns and Qt ends the program through qFatal with advice to reinstall, which does
// not help. So Qt's messages are held back while the object is built: a fatal one there, on
// a display platform, becomes one line that names the display, and status 1. Once the object
// stands, the held messages go on to Qt's handler as they were. Nothing is probed: start-up
// costs what it did.
class HeldQtMessages {
public:
    HeldQtMessages() { qtHandler_ = qInstallMessageHandler(&Hold); }
    ~HeldQtMessages() { Release(); }
    HeldQtMessages(const HeldQtMessages&) = delete;
    HeldQtMessages& operator=(const HeldQtMessages&) = delete;

    void Release() {
        if (qtHandler_ != nullptr) {
            qInstallMessageHandler(qtHandler_);
            PassOn();
            qtHandler_ = nullptr;
        }
    }

private:
    struct Message {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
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
            qtHandler_(type, context, text);
            return;
        }
        const std::lock_guard lock(mutex_);
        held_.push_back(
            {type, context.file, context.function, context.category, context.line, text});
    }

    static void PassOn() {
        const std::lock_guard lock(mutex_);
        for (const Message& m : held_) {
            const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                             m.category.constData());
            qtHandler_(m.type, context, m.text);
        }
        held_.clear();
    }

    static inline QtMessageHandler qtHandler_ = nullptr;
    static inline std::mutex mutex_;
    static inline std::vector<Message> held_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayNamed()) {
        std::fputs("tevalune: no display found: neither DISPLAY (X11) nor WAYLAND_DISPLAY "
                   "(Wayland) is set\n",
                   stderr);
        return 1;
    }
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
        QGuiApplication::setDesktopFileName(QStringLiteral("org.tevalune.Tevalune"));
        try {
            Application->MainFormOnTaskBar = true;
            TForm1 form;
            Form1 = &form;
            SetWindowIconAfterFirstFrame(form);
            Application->Run();
        } catch (...) {
            Application->HandleException();
        }
        Form1 = nullptr;
    } catch (...) {
        // The application object itself could not start: nothing can show a box.
    }
    return 0;
}
