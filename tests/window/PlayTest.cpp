// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// PLAY: which seat counts start a game, what the new game holds, and what a refused count
// leaves behind.
#include "ApplicationTitle.h"
#include "CaptionRecorder.h"
#include "Decimal.h"
#include "ExactBinary.h"
#include "ModalBoxCloser.h"
#include "WindowTestSupport.h"

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void startsOrRefuses_data();
    void startsOrRefuses();
    void refusedPlayLeavesTheGameInProgress();
    void playTwiceStartsAfresh();
    void aRealModalBoxWaitsForItsOk();
    void valueBeyondTheDoubleRangeKeepsItsExponent();
    void labelsAreSetInTheirOrder();
};

void PlayTest::startsOrRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<QString>("seats");      // "-" when no game was started
    QTest::addColumn<QStringList>("labels"); // Label17 .. Label20
    QTest::addColumn<QStringList>("messages");

    const QStringList empty{"", "", "", ""};
    const QString twentyTwoEmpty(22, '.');
    const QString twentyTwoOpened = "W" + QString(20, '.') + "M";
    const QString tooFew = QStringLiteral("message: ３以上の値にして下さい！！");
    auto notWhole = [](const QString& text) {
        return QStringList{QStringLiteral("error: '%1' は整数ではありません.").arg(text)};
    };

    QTest::newRow("22 human first") << "22" << true << twentyTwoEmpty << empty << QStringList{};
    QTest::newRow("22 computer first")
        << "22" << false << twentyTwoOpened << QStringList{"0.015625", "", "", ""} << QStringList{};
    QTest::newRow("3 computer first") << "3" << false << "W.M" << QStringList{"0", "", "", ""}
                                      << QStringList{"message: Computer win!!"};
    QTest::newRow("3 human first") << "3" << true << "..." << empty << QStringList{};
    QTest::newRow("2") << "2" << true << "-" << empty << QStringList{tooFew};
    QTest::newRow("0") << "0" << false << "-" << empty << QStringList{tooFew};
    QTest::newRow("-7") << "-7" << true << "-" << empty << QStringList{tooFew};
    QTest::newRow("abc") << "abc" << true << "-" << empty << notWhole("abc");
    QTest::newRow("empty") << "" << true << "-" << empty << notWhole("");
    QTest::newRow("3.5") << "3.5" << true << "-" << empty << notWhole("3.5");
    QTest::newRow("trailing space") << "22 " << true << "-" << empty << notWhole("22 ");
    QTest::newRow("leading spaces") << "  22" << true << twentyTwoEmpty << empty << QStringList{};
    QTest::newRow("+22") << "+22" << true << twentyTwoEmpty << empty << QStringList{};
    QTest::newRow("$16") << "$16" << true << twentyTwoEmpty << empty << QStringList{};
    QTest::newRow("0x16") << "0x16" << true << twentyTwoEmpty << empty << QStringList{};
}

void PlayTest::startsOrRefuses() {
    QFETCH(QString, text);
    QFETCH(bool, humanFirst);
    QFETCH(QString, seats);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, messages);

    TestWindow w;
    w.Play(text, humanFirst);
    QCOMPARE(QString::fromStdString(w.Seats()), seats);
    QCOMPARE(w.Labels(), labels);
    QCOMPARE(w.TakeMessages(), messages);
    if (seats != "-") {
        QCOMPARE(w.form->SeatCount, int(seats.size()));
        QCOMPARE(w.form->HumanFirst, humanFirst ? 1 : 0);
        QCOMPARE(w.form->AwaitingOpening, humanFirst);
    } else {
        QCOMPARE(w.form->SeatCount, 0);
        QCOMPARE(w.form->AwaitingOpening, false);
    }
}

void PlayTest::refusedPlayLeavesTheGameInProgress() {
    TestWindow w;
    w.Play("22", false);
    w.PressBoundary(2); // the human, second player, seats woman then man at boundary 2
    const std::string seatsInPlay = w.Seats();
    QVERIFY(seatsInPlay.substr(0, 3) == "WWM");
    w.TakeMessages();

    for (const char* refused : {"2", "abc", "-7", ""}) {
        w.Play(refused, true);
        QCOMPARE(w.Seats(), seatsInPlay);
        QCOMPARE(w.form->SeatCount, 22);
        QCOMPARE(w.form->HumanFirst, 0);
        QCOMPARE(w.form->AwaitingOpening, false);
        QCOMPARE(w.Labels(), (QStringList{"", "", "", ""}));
        QCOMPARE(w.TakeMessages().size(), 1);
    }
}

void PlayTest::playTwiceStartsAfresh() {
    TestWindow w;
    w.Play("22", true);
    w.Press(10, 10); // the opening and the computer's reply
    QVERIFY(w.Seats() != std::string(22, '.'));
    w.Play("22", true);
    QCOMPARE(w.Seats(), std::string(22, '.'));
    QCOMPARE(w.form->AwaitingOpening, true);
    QCOMPARE(w.Labels(), (QStringList{"", "", "", ""}));
}

// With no hook the real modal box opens; PLAY goes on only once it has been closed.
void PlayTest::aRealModalBoxWaitsForItsOk() {
    TestWindow w;
    SetMessageHook(nullptr);
    ModalBoxCloser closer; // armed before the box opens: its event loop runs the closer
    w.Play("3", false);
    QVERIFY(closer.closed);
    QCOMPARE(closer.seen.text, QString("Computer win!!"));
    QCOMPARE(closer.seen.title, ApplicationTitle());
    QCOMPARE(closer.seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(w.Labels(), (QStringList{"0", "", "", ""})); // the label was up before the box
}

// What the label may show for 2^-k.
static QStringList PowerOfHalfTexts(int k) {
    QStringList texts;
    for (const std::string& text : Model::LabelTexts(Model::ExactBinary::PowerOfTwo(-k), '.'))
        texts << QString::fromStdString(text);
    return texts;
}

// 5000 seats: the opening leaves one run of 4998 seats, worth 2^-1665, far below the
// smallest double. The label shows it with its true exponent, never as 0.
void PlayTest::valueBeyondTheDoubleRangeKeepsItsExponent() {
    TestWindow w;
    w.Play("5000", false);
    QVERIFY2(PowerOfHalfTexts(1665).contains(w.Labels().at(0)), qPrintable(w.Labels().at(0)));
    QCOMPARE(PowerOfHalfTexts(14), QStringList{"6.103515625E-5"}); // the oracle itself
}

// PLAY empties Label17, Label18, Label19 and Label20 in this order, then shows the
// computer's value before its star; a press shows the human's pair, then the computer's.
void PlayTest::labelsAreSetInTheirOrder() {
    TestWindow w;
    w.Play("22", true);
    w.Press(10, 10); // all four labels show something
    CaptionRecorder captions;
    w.Play("22", false);
    QCOMPARE(captions.set, (QStringList{"Label17=", "Label18=", "Label19=", "Label20=",
                                        "Label17=0.015625", "Label18="}));
    captions.Clear();
    w.PressBoundary(2); // the human, second player: a couple at boundary 2
    QCOMPARE(captions.set.size(), 4);
    QCOMPARE(captions.set[0].section('=', 0, 0), QString("Label19"));
    QCOMPARE(captions.set[1].section('=', 0, 0), QString("Label20"));
    QCOMPARE(captions.set[2].section('=', 0, 0), QString("Label17"));
    QCOMPARE(captions.set[3].section('=', 0, 0), QString("Label18"));
}

TEVALUNE_TEST_MAIN(PlayTest)
#include "PlayTest.moc"
