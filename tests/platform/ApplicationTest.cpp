// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ApplicationTitle.h"
#include "Dispatch.h"
#include "ErrorDisplay.h"
#include "Form.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "ModalBoxCloser.h"
#include "TestMain.h"

#include <QScreen>
#include <QTimer>

#include <stdexcept>

namespace {

// The title comes from this test program's own file name.
const QString ownTitle = QStringLiteral("Platform_application_tests");

// Ends without a full stop, so the tests expect it in the box with "." added. fromUtf8 reads the
// bytes of the literal, so the source must stay UTF-8.
const QString conversionMessage = QString::fromUtf8("'abc' は整数ではありません");

// What a dispatched handler does after counting its call.
enum class Handler {
    Returns,
    ThrowsConvertError,
    ThrowsStop,
    ThrowsAbort,
    ThrowsRuntimeError,
    ThrowsInt
};

// The count goes up before anything is thrown, so a handler that throws still counts as run.
void Run(Handler handler, int& calls) {
    ++calls;
    switch (handler) {
    case Handler::Returns:
        return;
    case Handler::ThrowsConvertError:
        throw EConvertError(conversionMessage);
    case Handler::ThrowsStop:
        throw Exception(QStringLiteral("Stop!"));
    case Handler::ThrowsAbort:
        throw EAbort();
    case Handler::ThrowsRuntimeError:
        throw std::runtime_error("boom");
    case Handler::ThrowsInt:
        throw 42;
    }
}

} // namespace

// QTest columns hold only types known to Qt's meta-type system, and this lets a QList of handlers
// be one. The macro has to stand outside the anonymous namespace and before the first use in a
// column.
Q_DECLARE_METATYPE(Handler)

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void theApplicationObjectIsGlobal() {
        QVERIFY(Application != nullptr);
        QVERIFY(Application == qApp);
    }

    void titleIsTheExecutableName() { QCOMPARE(ApplicationTitle(), ownTitle); }

    void messagesGoToTheHook() {
        MessageRecorder recorder;
        ShowMessage(QStringLiteral("Computer win!!"));
        ShowErrorMessage(QStringLiteral("bad"));
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Plain);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("Computer win!!"));
        QCOMPARE(recorder.shown[1].kind, MessageRecord::Error);
        QCOMPARE(recorder.shown[1].text, QStringLiteral("bad"));
    }

    // Each row opens a real box, which is closed as soon as it shows: a modal box with the
    // program's title, one OK button, and the text as it stands, never read as markup.
    void boxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("the simple message box has no icon")
            << false << QStringLiteral("Congratulations!! You win!!") << QMessageBox::NoIcon;
        QTest::newRow("the error box has an error icon and shows markup as it stands")
            << true << QStringLiteral("'<b>22</b>' x.") << QMessageBox::Critical;
    }
    void boxes() {
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        // The closer must exist before the call, because a modal box blocks inside it until
        // something closes the box.
        ModalBoxCloser closer;
        (error ? ShowErrorMessage : ShowMessage)(text);
        QVERIFY(closer.closed);
        QCOMPARE(closer.seen.title, ownTitle);
        QCOMPARE(closer.seen.text, text);
        QCOMPARE(closer.seen.format, Qt::PlainText);
        QCOMPARE(closer.seen.icon, icon);
        QCOMPARE(closer.seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Each row dispatches its handlers in turn; every handler counts itself, then returns or
    // throws. Every handler must run (the program goes on after an error), and the recorded
    // boxes must be exactly those expected.
    void dispatchedHandlers_data() {
        QTest::addColumn<QList<Handler>>("handlers");
        QTest::addColumn<QStringList>("shown"); // "error: text" or "message: text"

        const QString error = QStringLiteral("error: ");
        QTest::newRow("an escaped exception is shown and the next handler runs")
            << QList<Handler>{Handler::ThrowsConvertError, Handler::Returns}
            << QStringList{error + conversionMessage + "."};
        // "!" is code 33 and the full stop is 46, so the last character sorts below it and none is
        // added; the "ん" that ends the message of the row above sorts after it and gets one.
        QTest::newRow("a message that ends below the full stop is kept")
            << QList<Handler>{Handler::ThrowsStop} << QStringList{error + "Stop!"};
        QTest::newRow("the silent abort is dropped")
            << QList<Handler>{Handler::ThrowsAbort} << QStringList{};
        // The text "boom" does not reach the user: each of the two throws leaves a line with
        // nothing after its prefix.
        QTest::newRow("other exceptions give an empty error box")
            << QList<Handler>{Handler::ThrowsRuntimeError, Handler::ThrowsInt}
            << QStringList{error, error};
        QTest::newRow("a handler that succeeds shows nothing")
            << QList<Handler>{Handler::Returns} << QStringList{};
    }
    void dispatchedHandlers() {
        QFETCH(QList<Handler>, handlers);
        QFETCH(QStringList, shown);
        MessageRecorder recorder;
        int calls = 0;
        for (const Handler handler : handlers) {
            // An exception that got out of Dispatch would end this loop, and the count below would
            // never be compared.
            Dispatch([&] { Run(handler, calls); });
        }
        QCOMPARE(calls, static_cast<int>(handlers.size()));
        QCOMPARE(recorder.Lines(), shown);
    }

    // With the real boxes: the error box opens, is closed, and the program carries on.
    void dispatchOpensTheRealErrorBox() {
        ModalBoxCloser closer;
        Dispatch([] { throw EConvertError(conversionMessage); });
        QVERIFY(closer.closed);
        QCOMPARE(closer.seen.text, conversionMessage + ".");
        QCOMPARE(closer.seen.icon, QMessageBox::Critical);
        QCOMPARE(closer.seen.title, ownTitle);
    }

    // HandleException is given no argument, so it must be called while the catch block is still
    // active to find its exception. Of the four calls, the EAbort one and the one outside a catch
    // block record nothing, which leaves two boxes: "x." and an empty text for the logic_error.
    void handleExceptionWorksInsideAnyCatchBlock() {
        MessageRecorder recorder;
        try {
            throw EConvertError(QStringLiteral("x"));
        } catch (...) {
            Application->HandleException();
        }
        try {
            throw EAbort();
        } catch (...) {
            Application->HandleException();
        }
        try {
            throw std::logic_error("y");
        } catch (...) {
            Application->HandleException();
        }
        Application->HandleException(); // outside a catch block: nothing to show
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("x."));
        QCOMPARE(recorder.shown[1].text, QString());
    }

    void anExceptionGoesToTheDefaultDisplay() {
        MessageRecorder recorder;
        ShowExceptionMessage(EConvertError(QStringLiteral("abc")));
        // An empty message stays empty instead of turning into a lone full stop.
        ShowExceptionMessage(Exception(QString()));
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Error);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("abc."));
        QCOMPARE(recorder.shown[1].text, QString());
    }

    void theFirstTopLevelFormIsTheMainForm() {
        QVERIFY(Application->MainForm() == nullptr);
        {
            TForm first;
            TForm second;
            // A form with a parent is not top-level. Being declared after its parent, it is
            // destroyed first and detaches itself; the other way round the parent would delete an
            // object on the stack.
            TForm child(&first);
            QCOMPARE(Application->MainForm(), &first);
        }
        QVERIFY(Application->MainForm() == nullptr);
    }

    // Run must not enter the event loop here: with no window to close, nothing would end it.
    void runWithoutAMainFormReturnsAtOnce() { QCOMPARE(Application->Run(), 0); }

    void runShowsTheMainFormCentredAndReturnsZeroWhenItIsClosed() {
        TForm form;
        form.resize(200, 100);
        bool wasVisible = false;
        QRect frame;
        // A zero timer fires only once the event loop runs, so this happens inside Run, when the
        // form should be up. The frame is read before close, and closing the last window is what
        // lets Run return.
        QTimer::singleShot(0, &form, [&] {
            wasVisible = form.isVisible();
            frame = form.frameGeometry();
            form.close();
        });
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        // If closing the form does not end Run, this does after 20 seconds. quit also makes the
        // return value 0, so only stuck tells the two endings apart.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            Application->quit();
        });
        guard.start(20000);
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!stuck);
        QVERIFY(wasVisible);
        // The frame, not just the client area, is centred; the platform gives it a border.
        const QRect screen = form.screen()->availableGeometry();
        // Without a border the frame and the client area would be the same size, and the
        // comparison below could not tell which of them was centred.
        QVERIFY(frame.width() > 200 && frame.height() > 100);
        // On a screen 1024 wide from x = 0, a frame 208 wide belongs at (1024 - 208) / 2 = 408;
        // working from the client width of 200 would give 412.
        QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                         screen.y() + (screen.height() - frame.height()) / 2));
    }
};

TEVALUNE_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
