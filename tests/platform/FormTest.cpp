// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"
#include "Label.h"
#include "MessageRecorder.h"
#include "TestMain.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <stdexcept>

namespace {

// One call of OnMouseDown with its arguments in their order, so that the handler can fill it from
// a plain list.
struct Press {
    QObject* sender;
    TMouseButton button;
    TShiftState shift;
    int x;
    int y;
};

// The window at its designed client size, with a panel on the right like the game's, and a
// list of the presses that reach OnMouseDown.
struct RecordingForm : TForm {
    RecordingForm() : panel(this), label(QStringLiteral("label"), &panel) {
        resize(742, 606);
        // Covers x from 600 to the right edge and the full height, which leaves the columns 0 to
        // 599 to the form itself. The positions 599 and 650 used below depend on this.
        panel.setGeometry(600, 0, 150, 650);
        label.move(16, 16);
        OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x,
                             int y) {
            presses.append({sender, button, shift, x, y});
        };
    }
    // The panel must come before the label, which takes it as parent in the constructor. Being
    // members, both are destroyed before the TForm base and leave their parent by themselves, so
    // Qt does not delete them a second time.
    QWidget panel;
    QLabel label;
    QList<Press> presses;
};

// Hands the event straight to the widget and returns when it has been handled. The window system
// takes no part, so the form need not be shown, positions may be fractional, and no search for a
// child under the position takes place.
void SendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The button is given twice: as the one that caused the event and as the set of buttons now
    // held down.
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, button, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Renders the widget with its children through their paint events, so a test sees what the window
// shows and not just what the canvas holds.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// Colour of the logical pixel (x, y) of a grabbed widget, whatever its device pixel ratio.
TColor GrabbedPixel(const QImage& image, int x, int y) {
    // At a ratio of 2 the logical pixel 300 begins at image pixel 600.
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int(x * ratio), int(y * ratio));
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void pressesOfEveryButtonReachOnMouseDownInClientCoordinates() {
        RecordingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(10, 20));
        // The last column left of the panel and the last row of the 606 high client area.
        QTest::mousePress(&form, Qt::RightButton, Qt::ShiftModifier, QPoint(599, 605));
        QTest::mouseRelease(&form, Qt::RightButton, Qt::ShiftModifier, QPoint(599, 605));
        QTest::mousePress(&form, Qt::MiddleButton, Qt::ControlModifier, QPoint(300, 300));
        QTest::mouseRelease(&form, Qt::MiddleButton, Qt::ControlModifier, QPoint(300, 300));
        // QTest takes a null point for the centre: the corner needs an event of our own.
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);

        // Checked before the loop indexes the list. It also shows that the three releases added
        // nothing.
        QCOMPARE(form.presses.size(), 4);
        const struct {
            TMouseButton button;
            TShiftState shift;
            int x, y;
        } expected[] = {
            {mbLeft, Qt::NoModifier, 10, 20},
            {mbRight, Qt::ShiftModifier, 599, 605},
            {mbMiddle, Qt::ControlModifier, 300, 300},
            {mbLeft, Qt::NoModifier, 0, 0},
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.presses[i].sender, &form);
            QCOMPARE(form.presses[i].button, expected[i].button);
            QCOMPARE(form.presses[i].shift, expected[i].shift);
            QCOMPARE(form.presses[i].x, expected[i].x);
            QCOMPARE(form.presses[i].y, expected[i].y);
        }
    }

    // 10.75 must give 10; rounding to the nearest pixel would give 11 and could move a press into
    // the neighbouring pixel.
    void fractionalPositionsGiveThePixelTheyFallIn() {
        RecordingForm form;
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(10.75, 20.5), Qt::LeftButton);
        QCOMPARE(form.presses.size(), 1);
        QCOMPARE(form.presses[0].x, 10);
        QCOMPARE(form.presses[0].y, 20);
    }

    // Through the window system: a double-click is two presses, both handled.
    void eachPressOfADoubleClickCounts() {
        RecordingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // For a widget, Qt reports the second press as MouseButtonDblClick, so a form that handled
        // just MouseButtonPress would lose it.
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(40, 50));
        QCOMPARE(form.presses.size(), 2);
        for (const Press& press : form.presses) {
            QCOMPARE(press.x, 40);
            QCOMPARE(press.y, 50);
        }

        // A double-click event by itself must count as one press and keep its button.
        RecordingForm direct;
        SendMouse(&direct, QEvent::MouseButtonDblClick, QPointF(7, 8), Qt::RightButton);
        QCOMPARE(direct.presses.size(), 1);
        QCOMPARE(direct.presses[0].button, mbRight);
    }

    void pressesOnChildControlsDoNotReachTheForm() {
        RecordingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A plain QWidget and a QLabel do not accept presses by default, and Qt then offers the
        // event to the parent. The form has to leave such presses out.
        QTest::mouseClick(&form.panel, Qt::LeftButton, {}, QPoint(60, 300));
        QTest::mouseClick(&form.label, Qt::LeftButton, {}, QPoint(2, 2));
        // Sent to the window this time, so Qt has to find the panel under x = 650 itself.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(650, 100));
        QVERIFY(form.presses.isEmpty());
        // One column left of the panel, which proves that the form still records and the empty
        // list above was not due to lost events.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(599, 100));
        QCOMPARE(form.presses.size(), 1);
        QCOMPARE(form.presses[0].x, 599);
    }

    void aThrowingHandlerIsShownAndTheFormGoesOn() {
        // Declared before the form so that it outlives it.
        MessageRecorder recorder;
        RecordingForm form;
        int calls = 0;
        form.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) {
            ++calls;
            throw EConvertError(QString::fromUtf8("'abc' は整数ではありません"));
        };
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
        // The second press shows that the first exception left the form able to call its handler
        // again.
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(6, 6), Qt::LeftButton);
        QCOMPARE(calls, 2);
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Error);
        // The thrown text ends in a character above '.', so the display adds a full stop.
        QCOMPARE(recorder.shown[0].text, QString::fromUtf8("'abc' は整数ではありません."));

        form.OnMouseDown = [&](QObject*, TMouseButton, TShiftState, int, int) {
            throw std::runtime_error("not ours");
        };
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 3);
        // An exception that does not derive from Exception is still reported, but with an empty
        // text: its what() is not shown.
        QCOMPARE(recorder.shown[2].text, QString());
    }

    // There is nothing to compare; the test passes if the press is delivered without a crash or an
    // exception.
    void aPressWithoutAHandlerDoesNothing() {
        TForm form;
        SendMouse(&form, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
    }

    void theCanvasCoversTheClientAreaAndStartsInTheFormColour() {
        RecordingForm form;
        // Holds before the window is first shown, so code can draw right after construction. The
        // canvas may be larger than the client area.
        QVERIFY(form.Canvas->Size().width() >= 742 && form.Canvas->Size().height() >= 606);
        QCOMPARE(form.Canvas->Image().pixel(300, 300), clBtnFace());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(GrabbedPixel(Grab(form), 300, 300), clBtnFace());
    }

    void theWindowShowsWhatIsDrawnAndKeepsIt() {
        RecordingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Canvas->Brush.Color = clBlue;
        // The ellipse lies within 20 to 580 both ways: (300, 300) is inside it, (5, 5) is outside,
        // and the line at y = 590 runs just below it.
        form.Canvas->Ellipse(20, 20, 580, 580);
        form.Canvas->MoveTo(100, 590);
        form.Canvas->LineTo(500, 590);
        QImage shown = Grab(form);
        QCOMPARE(GrabbedPixel(shown, 300, 300), clBlue);
        QCOMPARE(GrabbedPixel(shown, 300, 590), clBlack);
        QCOMPARE(GrabbedPixel(shown, 5, 5), clBtnFace());

        // Hidden and shown again, or repainted, the picture is still there.
        form.hide();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.repaint();
        shown = Grab(form);
        QCOMPARE(GrabbedPixel(shown, 300, 300), clBlue);
        QCOMPARE(GrabbedPixel(shown, 300, 590), clBlack);
    }

    void growingTheWindowKeepsThePicture() {
        RecordingForm form;
        form.Canvas->Brush.Color = clRed;
        form.Canvas->Ellipse(20, 20, 580, 580);
        // Shrinks first: at 300 x 200 the pixel (300, 300) is outside the window, so a canvas cut
        // down to the new size would lose it before the window grows again.
        form.resize(300, 200);
        form.resize(1000, 800);
        QVERIFY(form.Canvas->Size().width() >= 1000 && form.Canvas->Size().height() >= 800);
        QCOMPARE(form.Canvas->Image().pixel(300, 300), clRed);
        // This point was outside the first size of 742 x 606, so it shows that newly gained area
        // is filled with the form colour.
        QCOMPARE(form.Canvas->Image().pixel(900, 700), clBtnFace());
    }

    // The first click throws and the second does not. Two senders but one message show that the
    // error was reported and that the button kept its handler.
    void boundButtonsRunTheirHandlerThroughDispatch() {
        MessageRecorder recorder;
        QPushButton button(QStringLiteral("PLAY"));
        QList<QObject*> senders;
        bool fail = true;
        BindClick(&button, [&](QObject* sender) {
            // Recorded before the throw, so the failing click counts as well.
            senders.append(sender);
            if (fail) {
                throw EConvertError(QStringLiteral("'' は整数ではありません"));
            }
        });
        button.click();
        fail = false;
        button.click();
        QCOMPARE(senders.size(), 2);
        QCOMPARE(senders[0], &button);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("'' は整数ではありません."));
    }

    // A label measured for a caption keeps its own, and SetCaption then gives it that width.
    void captionWidthIsTheWidthSetCaptionGives() {
        RecordingForm form;
        QFont font = form.label.font();
        font.setPixelSize(21);
        form.label.setFont(font);
        // Starts with the empty text, and mixes narrow and wide characters so that a width guessed
        // from the number of characters would fail.
        for (const QString& text : {QString(), QStringLiteral("*"), QStringLiteral("0.015625"),
                                    QStringLiteral("座席の数")}) {
            const QString before = form.label.text();
            const int measured = CaptionWidth(&form.label, text);
            // Measuring must not leave the measured text behind in the label.
            QCOMPARE(form.label.text(), before);
            SetCaption(&form.label, text);
            QCOMPARE(form.label.width(), measured);
        }
        // The loop ended with this caption, and its width is the bare advance of the text with no
        // margin added.
        QCOMPARE(form.label.width(), QFontMetrics(font).horizontalAdvance("座席の数"));
    }
};

TEVALUNE_TEST_MAIN(FormTest)
#include "FormTest.moc"
