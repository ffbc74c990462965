// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };
using TShiftState = Qt::KeyboardModifiers;

using TMouseEvent =
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int X, int Y)>;

// A window whose client area shows its canvas. Handlers run through Dispatch, so an exception
// that escapes one is shown by the default display of errors.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    TCanvas* Canvas; // owned; at least as large as the client area has ever been

    // A press of any mouse button in the client area itself, not on a child control; each
    // press of a double-click counts. X and Y are client coordinates.
    TMouseEvent OnMouseDown;

protected:
    // Any key pressed in the window shows the focus mark from then on, as desktops do once
    // the keyboard is used; Qt shows it only after focus moved with Tab.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MouseDown(QMouseEvent* event);

    std::unique_ptr<TCanvas> canvas_;
};

// Runs the handler, through Dispatch, whenever the button is clicked: by the mouse, or by
// Space, Enter or keypad Enter while it has the focus, each key press once.
void BindClick(QAbstractButton* button, std::function<void(QObject* sender)> handler);
