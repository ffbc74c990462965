#include "Application.h"
#include "Dispatch.h"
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

const QString conversionMessage = QString::fromUtf8("'abc' は整数ではありません");

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void TheApplicationObjectIsGlobal() {
        QVERIFY(Application != nullptr);
        QVERIFY(Application == qApp);
    }

    void TitleIsTheExecutableName() {
        QCOMPARE(Application->Title(), ownTitle);
        QCOMPARE(TApplication::TitleFromExecutable("/usr/bin/tevalune"), QString("Tevalune"));
    }

    void MessagesGoToTheHook() {
        MessageRecorder recorder;
        ShowMessage(QStringLiteral("Computer win!!"));
        ShowErrorMessage(QStringLiteral("bad"));
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Plain);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("Computer win!!"));
        QCOMPARE(recorder.shown[1].kind, MessageRecord::Error);
        QCOMPARE(recorder.shown[1].text, QStringLiteral("bad"));
    }

    void TheSimpleMessageBoxIsModalWithOneOkButton() {
        ModalBoxCloser closer;
        ShowMessage(QStringLiteral("Congratulations!! You win!!"));
        QVERIFY(closer.closed);
        QCOMPARE(closer.seen.title, ownTitle);
        QCOMPARE(closer.seen.text, QStringLiteral("Congratulations!! You win!!"));
        QCOMPARE(closer.seen.icon, QMessageBox::NoIcon);
        QCOMPARE(closer.seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void TheErrorBoxHasAnErrorIconAndShowsTextAsItStands() {
        ModalBoxCloser closer;
        ShowErrorMessage(QStringLiteral("'<b>22</b>' x."));
        QVERIFY(closer.closed);
        QCOMPARE(closer.seen.title, ownTitle);
        QCOMPARE(closer.seen.text, QStringLiteral("'<b>22</b>' x."));
        QCOMPARE(closer.seen.format, Qt::PlainText);
        QCOMPARE(closer.seen.icon, QMessageBox::Critical);
        QCOMPARE(closer.seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void DispatchShowsAnEscapedExceptionAndGoesOn() {
        MessageRecorder recorder;
        int stepsDone = 0;
        Dispatch([&] {
            ++stepsDone;
            throw EConvertError(conversionMessage);
        });
        Dispatch([&] { ++stepsDone; });
        QCOMPARE(stepsDone, 2);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Error);
        QCOMPARE(recorder.shown[0].text, conversionMessage + ".");
    }

    void DispatchKeepsAMessageThatEndsBelowTheFullStop() {
        MessageRecorder recorder;
        Dispatch([] { throw Exception(QStringLiteral("Stop!")); });
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("Stop!"));
    }

    void DispatchDropsTheSilentAbort() {
        MessageRecorder recorder;
        bool after = false;
        Dispatch([] { throw EAbort(); });
        after = true;
        QVERIFY(after);
        QVERIFY(recorder.shown.isEmpty());
    }

    void DispatchShowsOtherExceptionsInAnEmptyErrorBox() {
        MessageRecorder recorder;
        Dispatch([] { throw std::runtime_error("boom"); });
        Dispatch([] { throw 42; });
        QCOMPARE(recorder.shown.size(), 2);
        for (const MessageRecord& record : recorder.shown) {
            QCOMPARE(record.kind, MessageRecord::Error);
            QCOMPARE(record.text, QString());
        }
    }

    void DispatchShowsNothingWhenTheHandlerSucceeds() {
        MessageRecorder recorder;
        int calls = 0;
        Dispatch([&] { ++calls; });
        QCOMPARE(calls, 1);
        QVERIFY(recorder.shown.isEmpty());
    }

    // With the real boxes: the error box opens, is closed, and the program carries on.
    void DispatchOpensTheRealErrorBox() {
        ModalBoxCloser closer;
        Dispatch([] { throw EConvertError(conversionMessage); });
        QVERIFY(closer.closed);
        QCOMPARE(closer.seen.text, conversionMessage + ".");
        QCOMPARE(closer.seen.icon, QMessageBox::Critical);
        QCOMPARE(closer.seen.title, ownTitle);
    }

    void HandleExceptionWorksInsideAnyCatchBlock() {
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

    void ShowExceptionUsesTheDefaultDisplay() {
        MessageRecorder recorder;
        Application->ShowException(EConvertError(QStringLiteral("abc")));
        Application->ShowException(Exception(QString()));
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(recorder.shown[0].kind, MessageRecord::Error);
        QCOMPARE(recorder.shown[0].text, QStringLiteral("abc."));
        QCOMPARE(recorder.shown[1].text, QString());
    }

    void TheFirstTopLevelFormIsTheMainForm() {
        QVERIFY(Application->MainForm() == nullptr);
        {
            TForm first;
            TForm second;
            TForm child(&first);
            QCOMPARE(Application->MainForm(), &first);
        }
        QVERIFY(Application->MainForm() == nullptr);
    }

    void RunWithoutAMainFormReturnsAtOnce() { QCOMPARE(Application->Run(), 0); }

    void RunShowsTheMainFormCentredAndReturnsZeroWhenItIsClosed() {
        TForm form;
        form.resize(200, 100);
        bool wasVisible = false;
        QRect frame;
        QTimer::singleShot(0, &form, [&] {
            wasVisible = form.isVisible();
            frame = form.frameGeometry();
            form.close();
        });
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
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
        QVERIFY(frame.width() > 200 && frame.height() > 100);
        QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                         screen.y() + (screen.height() - frame.height()) / 2));
    }
};

TEVALUNE_APPLICATION_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
