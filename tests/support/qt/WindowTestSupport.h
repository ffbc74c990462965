// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a window with its message boxes recorded instead of shown,
// and the user's actions sent through the real event handlers.
#include "Application.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "PositionText.h"
#include "TableZones.h"
#include "TestMain.h"
#include "UTevalune.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <memory>

class TestWindow {
public:
    TestWindow() : form(std::make_unique<TForm1>()) { form->show(); }

    // Types the seat count, picks the side and presses PLAY with the mouse.
    void Play(const QString& seatCount, bool humanFirst) {
        form->Edit1->setText(seatCount);
        (humanFirst ? form->RadioButton1 : form->RadioButton2)->setChecked(true);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    // A press of the given button at client point (x, y), sent as the window system would.
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, form->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(form.get(), &event);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &release);
    }

    // A press in the middle of the ring on line b of the game's table.
    void PressBoundary(int b) {
        const TableGeometry::TPoint p =
            TForm1::LinePoint(b, TableZones::MiddleRadius, form->SeatCount);
        Press(p.x, p.y);
    }

    std::string Seats() const { return form->Seats ? PositionText(*form) : std::string("-"); }
    QStringList Labels() const {
        return {form->Label17->text(), form->Label18->text(), form->Label19->text(),
                form->Label20->text()};
    }
    QStringList TakeMessages() {
        const QStringList taken = recorder.Lines();
        recorder.Clear();
        return taken;
    }

    std::unique_ptr<TForm1> form;
    MessageRecorder recorder; // after the form: it stops recording before the form goes
};
