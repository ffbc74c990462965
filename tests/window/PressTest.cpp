// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Presses on the table: the human's couples, the computer's replies, the value labels, the
// end-of-game messages, and every press that must change nothing.
#include "WindowTestSupport.h"

#include <algorithm>

class PressTest : public QObject {
    Q_OBJECT
private slots:
    void fourSeatGame();
    void nineSeatGame();
    void threeSeatsHumanFirstWinsAtTheOpening();
    void openingPressMayFallAnywhere_data();
    void openingPressMayFallAnywhere();
    void pressesThatChangeNothing();
    void seatCountInTheEditBoxMustBeTheGames();
    void notAWholeNumberInTheEditBox();
    void anyButtonAndDoubleClickArePresses();
};

void PressTest::fourSeatGame() {
    TestWindow w;
    w.Play("4", true);
    w.Press(100, 100);
    QCOMPARE(w.Seats(), std::string("WWMM"));
    QCOMPARE(w.Labels(), (QStringList{"0", "", "1", ""}));
    QCOMPARE(w.TakeMessages(), QStringList{"message: Computer win!!"});
    QCOMPARE(w.form->AwaitingOpening, false);
    for (int b = 0; b < 4; ++b)
        w.PressBoundary(b);
    QCOMPARE(w.Seats(), std::string("WWMM"));
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void PressTest::nineSeatGame() {
    TestWindow w;
    w.Play("9", true);
    w.Press(450, 50);
    QCOMPARE(w.Seats(), std::string("WWM.....M"));
    QCOMPARE(w.Labels(), (QStringList{"0", "*", "0", ""}));
    QCOMPARE(w.TakeMessages(), QStringList{});

    w.PressBoundary(6);
    QCOMPARE(w.Seats(), std::string("WWM..MW.M"));
    QCOMPARE(w.Labels(), (QStringList{"0", "*", "0", ""}));
    QCOMPARE(w.TakeMessages(), QStringList{"message: Congratulations!! You win!!"});

    for (int b = 0; b < 9; ++b)
        w.PressBoundary(b);
    QCOMPARE(w.Seats(), std::string("WWM..MW.M"));
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void PressTest::threeSeatsHumanFirstWinsAtTheOpening() {
    TestWindow w;
    w.Play("3", true);
    w.Press(300, 300);
    QCOMPARE(w.Seats(), std::string("W.M"));
    QCOMPARE(w.Labels(), (QStringList{"", "", "0", ""}));
    QCOMPARE(w.TakeMessages(), QStringList{"message: Congratulations!! You win!!"});
    QCOMPARE(w.form->AwaitingOpening, false);
    w.Press(300, 100);
    w.Press(100, 400);
    QCOMPARE(w.Seats(), std::string("W.M"));
    QCOMPARE(w.TakeMessages(), QStringList{});
}

void PressTest::openingPressMayFallAnywhere_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("corner") << QPoint(0, 0);
    QTest::newRow("centre") << QPoint(300, 300);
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
    w.Press(300, 300);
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
    const TableGeometry::TPoint p = TForm1::LinePoint(emptyAt, 255, 22);
    w.Press(p.x, p.y, Qt::RightButton);
    QVERIFY(w.Seats() != seats);
    seats = w.Seats();

    const int next = int(seats.find("....")) + 2;
    const TableGeometry::TPoint q = TForm1::LinePoint(next, 255, 22);
    w.Press(q.x, q.y, Qt::MiddleButton);
    QVERIFY(w.Seats() != seats);
    seats = w.Seats();

    // The second press of a double-click is one more press.
    const int last = int(seats.find("....")) + 2;
    QVERIFY(last >= 2); // a free stretch is left for it
    const TableGeometry::TPoint d = TForm1::LinePoint(last, 255, 22);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(d.x, d.y),
                    w.form->mapToGlobal(QPointF(d.x, d.y)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w.form.get(), &dbl);
    QVERIFY(w.Seats() != seats);
}

TEVALUNE_TEST_MAIN(PressTest)
#include "PressTest.moc"
