// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Presses on the table: the human's couples, the computer's replies, the value labels, the
// end-of-game messages, and every press that must change nothing.
#include "WindowTestSupport.h"

#include <algorithm>

namespace {

// A press of a scripted game: at a client point, or halfway across the ring on a boundary's
// line.
struct Press {
    QPoint at;
    int boundary = -1;
};

Press At(int x, int y) {
    return {QPoint(x, y)};
}
Press OnBoundary(int b) {
    return {QPoint(), b};
}

void Send(TestWindow& w, const Press& press) {
    if (press.boundary >= 0)
        w.PressBoundary(press.boundary);
    else
        w.Press(press.at.x(), press.at.y());
}

} // namespace

Q_DECLARE_METATYPE(Press)

class PressTest : public QObject {
    Q_OBJECT
private slots:
    void scriptedGames_data();
    void scriptedGames();
    void openingPressMayFallAnywhere_data();
    void openingPressMayFallAnywhere();
    void pressesThatChangeNothing();
    void seatCountInTheEditBoxMustBeTheGames();
    void notAWholeNumberInTheEditBox();
    void anyButtonAndDoubleClickArePresses();
};

// Whole games from PLAY to their end: after each press, the seats, the four value labels
// and the messages shown.
void PressTest::scriptedGames_data() {
    QTest::addColumn<int>("seats");
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QStringList>("seatsAfter");
    QTest::addColumn<QList<QStringList>>("labels");
    QTest::addColumn<QList<QStringList>>("messages");

    const QString win = "message: Congratulations!! You win!!";
    QTest::newRow("four seats: the opening fills the table, the computer wins")
        << 4 << true << QList<Press>{At(100, 100)} << QStringList{"WWMM"}
        << QList<QStringList>{{"0", "", "1", ""}}
        << QList<QStringList>{{"message: Computer win!!"}};
    QTest::newRow("nine seats: the human wins with the second couple")
        << 9 << true << QList<Press>{At(450, 50), OnBoundary(6)}
        << QStringList{"WWM.....M", "WWM..MW.M"}
        << QList<QStringList>{{"0", "*", "0", ""}, {"0", "*", "0", ""}}
        << QList<QStringList>{{}, {win}};
    QTest::newRow("three seats: the human wins at the opening, pressed at the centre")
        << 3 << true
        << QList<Press>{At(TableZones::CentreX, TableZones::CentreY), At(300, 100), At(100, 400)}
        << QStringList{"W.M", "W.M", "W.M"}
        << QList<QStringList>{{"", "", "0", ""}, {"", "", "0", ""}, {"", "", "0", ""}}
        << QList<QStringList>{{win}, {}, {}};
}

// Once the game is over, a press anywhere changes nothing: on every boundary, and at the
// centre.
void PressTest::scriptedGames() {
    QFETCH(int, seats);
    QFETCH(bool, humanFirst);
    QFETCH(QList<Press>, presses);
    QFETCH(QStringList, seatsAfter);
    QFETCH(QList<QStringList>, labels);
    QFETCH(QList<QStringList>, messages);
    QCOMPARE(seatsAfter.size(), presses.size());
    QCOMPARE(labels.size(), presses.size());
    QCOMPARE(messages.size(), presses.size());
    TestWindow w;
    w.Play(QString::number(seats), humanFirst);
    for (qsizetype i = 0; i < presses.size(); ++i) {
        Send(w, presses[i]);
        QCOMPARE(QString::fromStdString(w.Seats()), seatsAfter[i]);
        QCOMPARE(w.Labels(), labels[i]);
        QCOMPARE(w.TakeMessages(), messages[i]);
        QCOMPARE(w.form->AwaitingOpening, false);
    }

    for (int b = 0; b < seats; ++b)
        w.PressBoundary(b);
    w.Press(TableZones::CentreX, TableZones::CentreY);
    QCOMPARE(QString::fromStdString(w.Seats()), seatsAfter.back());
    QCOMPARE(w.Labels(), labels.back());
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void PressTest::openingPressMayFallAnywhere_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("corner") << QPoint(0, 0);
    QTest::newRow("centre") << QPoint(TableZones::CentreX, TableZones::CentreY);
    QTest::newRow("bottom right of the table area") << QPoint(599, 605);
    QTest::newRow("on the table") << QPoint(300, 40);
}

void PressTest::openingPressMayFallAnywhere() {
    QFETCH(QPoint, at);
    TestWindow w;
    w.Play("22", true);
    w.Press(at.x(), at.y());
    const std::string seats = w.Seats();
    QCOMPARE(seats.front(), 'W');
    QCOMPARE(seats.back(), 'M');
    QCOMPARE(w.form->AwaitingOpening, false);
    QCOMPARE(w.Labels().at(2), QString("0.015625"));
    QCOMPARE(int(std::count(seats.begin(), seats.end(), '.')), 18); // and the computer's couple
}

void PressTest::pressesThatChangeNothing() {
    TestWindow w;
    w.Press(300, 40); // before any PLAY
    QCOMPARE(w.Seats(), std::string("-"));
    QCOMPARE(w.TakeMessages(), QStringList{});

    w.Play("22", true);
    w.Press(10, 10);
    const std::string opened = w.Seats();
    QCOMPARE(opened, "WWM" + std::string(18, '.') + "M"); // the computer replied at 2
    const QStringList labels = w.Labels();
    // The centre, the gap just below the right-hand end, boundaries out of range (0, 1, 21),
    // a filled one (2) and a free one barred by the man beside it (20).
    w.Press(TableZones::CentreX, TableZones::CentreY);
    w.Press(580, 305);
    for (int b : {0, 1, 2, 20, 21})
        w.PressBoundary(b);
    QCOMPARE(w.Seats(), opened);
    QCOMPARE(w.Labels(), labels);
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void PressTest::seatCountInTheEditBoxMustBeTheGames() {
    TestWindow w;
    w.Play("22", false);
    const std::string opened = w.Seats();
    w.form->Edit1->setText("30");
    w.PressBoundary(2);
    QCOMPARE(w.Seats(), opened);

    w.Play("2", false); // refused: the game stays, its table is drawn empty
    w.TakeMessages();
    w.PressBoundary(2);
    QCOMPARE(w.Seats(), opened);

    w.form->Edit1->setText("22");
    w.PressBoundary(2);
    QCOMPARE(w.Seats().substr(0, 3), std::string("WWM"));
    QCOMPARE(w.Labels().at(2).isEmpty(), false);
}

void PressTest::notAWholeNumberInTheEditBox() {
    TestWindow w;
    w.form->Edit1->setText("abc");
    w.Press(300, 40); // before any game: the conversion comes first
    QCOMPARE(w.TakeMessages(), QStringList{"error: 'abc' は整数ではありません."});

    w.Play("22", false);
    const std::string opened = w.Seats();
    const QStringList labels = w.Labels();
    w.form->Edit1->setText("abc");
    w.PressBoundary(2);
    QCOMPARE(w.TakeMessages(), QStringList{"error: 'abc' は整数ではありません."});
    QCOMPARE(w.Seats(), opened);
    QCOMPARE(w.Labels(), labels);
}

void PressTest::anyButtonAndDoubleClickArePresses() {
    TestWindow w;
    w.Play("22", false);
    w.PressBoundary(2);
    std::string seats = w.Seats();
    QCOMPARE(seats.substr(0, 3), std::string("WWM"));

    // A right press on a boundary the human may use seats a couple there.
    const int emptyAt = int(seats.find("....")) + 2;
    const TableGeometry::TPoint p = TForm1::LinePoint(emptyAt, TableZones::MiddleRadius, 22);
    w.Press(p.x, p.y, Qt::RightButton);
    QVERIFY(w.Seats() != seats);
    seats = w.Seats();

    const int next = int(seats.find("....")) + 2;
    const TableGeometry::TPoint q = TForm1::LinePoint(next, TableZones::MiddleRadius, 22);
    w.Press(q.x, q.y, Qt::MiddleButton);
    QVERIFY(w.Seats() != seats);
    seats = w.Seats();

    // The second press of a double-click is one more press.
    const int last = int(seats.find("....")) + 2;
    QVERIFY(last >= 2); // a free stretch is left for it
    const TableGeometry::TPoint d = TForm1::LinePoint(last, TableZones::MiddleRadius, 22);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(d.x, d.y),
                    w.form->mapToGlobal(QPointF(d.x, d.y)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w.form.get(), &dbl);
    QVERIFY(w.Seats() != seats);
}

TEVALUNE_TEST_MAIN(PressTest)
#include "PressTest.moc"
