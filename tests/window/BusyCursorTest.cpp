// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The busy cursor of a large table covers the work and nothing else: it stands while PLAY or
// a press works, it is gone once they are over, and it never stays over a message box that
// waits for a click.
#include "CaptionRecorder.h"
#include "WindowTestSupport.h"

#include <QGuiApplication>

namespace {

// The smallest table on which the handlers show the busy cursor.
constexpr int LargeTable = 100000;

bool BusyCursorShown() {
    return QGuiApplication::overrideCursor() != nullptr;
}

// A full table of LargeTable seats around the opening couple, with two-seat gaps left open:
// at boundary humanGap only the human (first player) may seat a couple, at computerGap only
// the computer (second player). Zero leaves that gap out.
std::string NearlyFullTable(int humanGap, int computerGap) {
    std::string text;
    text.reserve(LargeTable);
    for (int i = 0; i < LargeTable; ++i) {
        text += i % 2 == 0 ? 'W' : 'M';
    }
    // Who may seat a couple in a gap depends on its outer neighbours: the first player's man
    // may not sit beside a woman, nor its woman beside a man; the second player's the reverse.
    auto openGap = [&text](int b, char left, char right) {
        text[b - 2] = left;
        text[b - 1] = '.';
        text[b] = '.';
        text[b + 1] = right;
    };
    if (humanGap != 0) {
        openGap(humanGap, 'M', 'W');
    }
    if (computerGap != 0) {
        openGap(computerGap, 'W', 'M');
    }
    return text;
}

// For each of the labels, the cursor that stood when its caption was last set.
QStringList CursorAtLastCaption(const CaptionRecorder& captions, const QStringList& labels) {
    QStringList seen;
    for (const QString& label : labels) {
        QString cursor = QStringLiteral("never set");
        for (qsizetype i = 0; i < captions.set.size(); ++i) {
            if (captions.set[i].section('=', 0, 0) == label) {
                cursor = captions.waitCursorAtSet[i] ? QStringLiteral("wait cursor")
                                                     : QStringLiteral("normal pointer");
            }
        }
        seen << label + ": " + cursor;
    }
    return seen;
}

// What the wait cursor is checked over: PLAY with the computer first, which seats the opening
// couple itself; the human's opening press; a later press of the human.
enum Action { PlayComputerFirst, OpeningPress, LaterPress };

} // namespace

class BusyCursorTest : public QObject {
    Q_OBJECT
private slots:
    void standsWhileTheValuesAreShown_data();
    void standsWhileTheValuesAreShown();
    void goneAfterPlayAndPresses();
    void neverOverAnEndMessage_data();
    void neverOverAnEndMessage();
};

void BusyCursorTest::standsWhileTheValuesAreShown_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("labels"); // the value labels the action fills
    const QStringList computerSide{"Label17", "Label18"};
    const QStringList bothSides{"Label19", "Label20", "Label17", "Label18"};
    QTest::newRow("PLAY, the computer first") << int(PlayComputerFirst) << computerSide;
    QTest::newRow("the opening press") << int(OpeningPress) << bothSides;
    QTest::newRow("a later press") << int(LaterPress) << bothSides;
}

// The value labels are filled in the middle of the work, after the seats have changed and
// before the computer answers or the game ends: the cursor seen there is the one the user
// sees while the handler works.
void BusyCursorTest::standsWhileTheValuesAreShown() {
    QFETCH(int, action);
    QFETCH(QStringList, labels);
    TestWindow w;
    if (action != PlayComputerFirst) {
        w.Play(QString::number(LargeTable), true);
    }
    if (action == LaterPress) {
        w.Press(TableZones::CentreX, TableZones::CentreY);
    }

    CaptionRecorder captions;
    const std::string before = w.Seats();
    switch (action) {
    case PlayComputerFirst:
        w.Play(QString::number(LargeTable), false);
        break;
    case OpeningPress:
        w.Press(TableZones::CentreX, TableZones::CentreY);
        break;
    default:
        w.PressBoundary(LargeTable / 2);
        break;
    }

    QVERIFY(w.Seats() != before);
    QCOMPARE(w.TakeMessages(), QStringList{});
    QStringList expected;
    for (const QString& label : labels) {
        expected << label + ": wait cursor";
    }
    QCOMPARE(CursorAtLastCaption(captions, labels), expected);
    QVERIFY(!BusyCursorShown());
}

void BusyCursorTest::goneAfterPlayAndPresses() {
    TestWindow w;
    w.Play(QString::number(LargeTable), false);
    QCOMPARE(w.form->Seats[0], TGameEngine::Woman);
    QVERIFY(!BusyCursorShown());

    w.Play(QString::number(LargeTable), true);
    QVERIFY(!BusyCursorShown());
    // The opening, wherever it falls, and the computer's answer.
    w.Press(TableZones::CentreX, TableZones::CentreY);
    QVERIFY(!w.form->AwaitingOpening);
    QVERIFY(!BusyCursorShown());

    const std::string before = w.Seats();
    w.PressBoundary(LargeTable / 2);
    QVERIFY(w.Seats() != before);
    QVERIFY(!BusyCursorShown());
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void BusyCursorTest::neverOverAnEndMessage_data() {
    QTest::addColumn<int>("computerGap");
    QTest::addColumn<QString>("message");
    QTest::newRow("the human wins") << 0 << "message: Congratulations!! You win!!";
    QTest::newRow("the computer wins") << 2000 << "message: Computer win!!";
}

void BusyCursorTest::neverOverAnEndMessage() {
    QFETCH(int, computerGap);
    QFETCH(QString, message);
    TestWindow w;
    w.Play(QString::number(LargeTable), true);
    // A pixel spans dozens of boundaries on this table: the gap goes where the press lands.
    const TableGeometry::TPoint press =
        TForm1::LinePoint(LargeTable / 100, TableZones::MiddleRadius, LargeTable);
    const int humanGap = w.form->BoundaryAtPoint(press.x, press.y, LargeTable);
    QVERIFY(humanGap > 2 && (computerGap == 0 || humanGap + 2 < computerGap));
    WritePosition(*w.form, NearlyFullTable(humanGap, computerGap));
    w.form->AwaitingOpening = false;
    w.Press(press.x, press.y);

    QCOMPARE(w.Seats().find('.'), std::string::npos);
    QCOMPARE(w.recorder.Lines(), QStringList{message});
    QCOMPARE(w.recorder.busyCursorAtBox, QList<bool>{false});
    QVERIFY(!BusyCursorShown());
}

TEVALUNE_TEST_MAIN(BusyCursorTest)

#include "BusyCursorTest.moc"
