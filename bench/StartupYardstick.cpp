// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show a
// window like the game's, one window of the same size with one Japanese label, so that the
// same fonts are looked up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.resize(STARTUP_WINDOW_WIDTH, STARTUP_WINDOW_HEIGHT);
    QLabel label(QStringLiteral("座席の数"), &window);
    label.move(24, 496);
    window.show();
    return QApplication::exec();
}
