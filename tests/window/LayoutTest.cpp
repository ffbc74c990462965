// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens: its size, the panel, every control's place, texts and fonts.
#include "WindowTestSupport.h"

#include <QFontInfo>

// Compares a newly built window with fixed pixel positions, texts and font sizes, then checks that
// the selection of first or second player, the focus chain and a resize behave around that layout.
// Each test builds its own TestWindow, so no state passes from one to the next and their order
// does not matter. The table of controls feeds one check that Qt Test runs once per row.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndPanel();
    void controlsOnThePanel_data();
    void controlsOnThePanel();
    void startState();
    void tabOrder();
    void resizingMovesNothing();
};

void LayoutTest::windowAndPanel() {
    TestWindow w;
    QCOMPARE(w.form->windowTitle(), QString("Tevalune Game  ver.1.0"));
    QCOMPARE(w.form->size(), QSize(742, 606));
    // The panel reaches x 750 and y 650, past the 742 by 606 window, so its last 8 columns and 44
    // rows lie outside.
    QCOMPARE(w.form->Panel1->geometry(), QRect(600, 0, 150, 650));
    // pixelSize() returns -1 for a font set in points, so this also requires a size given in
    // pixels.
    QCOMPARE(w.form->font().pixelSize(), 11);
}

void LayoutTest::controlsOnThePanel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed"); // width -1: a label sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    struct Row {
        const char* name;
        int left, top, width, height;
        const char* text;
        int pixelSize;
    } const rows[] = {
        {"Label21", 16, 16, -1, 13, "ゲームの仕方", 11},
        {"Label2", 16, 45, -1, 13, "先手は男女の順に", 11},
        {"Label3", 16, 64, -1, 13, "後手は女男の順に", 11},
        {"Label4", 16, 88, -1, 13, "カップルを座席に", 11},
        {"Label5", 16, 107, -1, 13, "座らせます。", 11},
        {"Label6", 16, 141, -1, 13, "その時、別のカップルの", 11},
        {"Label7", 16, 160, -1, 13, "男女を隣り合わせに", 11},
        {"Label8", 16, 179, -1, 13, "座らすことは出来ません", 11},
        {"Label9", 16, 198, -1, 13, "カップルを座らせることが", 11},
        {"Label10", 16, 217, -1, 13, "出来なくなれば負けです", 11},
        {"Label11", 16, 248, -1, 13, "座らす位置は二つの席", 11},
        {"Label12", 16, 267, -1, 13, "の中央をクリックします", 11},
        {"Label15", 16, 288, -1, 13, "最初は右端の二つの", 11},
        {"Label16", 16, 307, -1, 13, "席に座らせます", 11},
        {"Label13", 16, 349, -1, 13, "男は青で、女は赤で", 11},
        {"Label14", 16, 368, -1, 13, "表示します", 11},
        {"Label17", 16, 388, -1, 25, "\"  \"", 21},
        {"Label18", 66, 388, -1, 25, "\"  \"", 21},
        {"Label19", 16, 419, -1, 25, "\"  \"", 21},
        {"Label20", 67, 419, -1, 25, "\"  \"", 21},
        {"RadioButton1", 24, 450, 113, 17, "先手", 11},
        {"RadioButton2", 24, 473, 113, 17, "後手", 11},
        {"Label1", 24, 496, -1, 13, "座席の数", 11},
        {"Edit1", 24, 520, 81, 33, "22", 21},
        {"Button1", 24, 559, 75, 25, "PLAY", 11},
    };
    // The name is both the row's tag and the object name looked up later. The values must be
    // streamed in the order and with the types of the addColumn calls.
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString(r.name) << QRect(r.left, r.top, r.width, r.height)
                              << QString::fromUtf8(r.text) << r.pixelSize;
}

void LayoutTest::controlsOnThePanel() {
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    TestWindow w;
    QWidget* control = w.form->Panel1->findChild<QWidget*>(name);
    QVERIFY(control);
    // findChild also searches deeper levels; only a direct child has a geometry measured from the
    // panel's corner.
    QCOMPARE(control->parentWidget(), static_cast<QWidget*>(w.form->Panel1));
    const QRect at = control->geometry();
    QCOMPARE(at.topLeft(), designed.topLeft());
    QCOMPARE(at.height(), designed.height());
    // QRect keeps the width of -1 as given, so Label17 takes the else branch while Edit1 must be
    // exactly 81 wide.
    if (designed.width() >= 0)
        QCOMPARE(at.width(), designed.width());
    else // sized to its text, which must show whole
        QVERIFY(at.width() >= control->fontMetrics().horizontalAdvance(text));
    // Reading the text as a property lets labels, buttons and the edit box share one check.
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->font().pixelSize(), pixelSize);
}

void LayoutTest::startState() {
    TestWindow w;
    QVERIFY(w.form->RadioButton1->isChecked());
    QVERIFY(!w.form->RadioButton2->isChecked());
    QVERIFY(!w.form->Seats);
    QCOMPARE(w.form->SeatCount, 0);
    QCOMPARE(w.form->HumanFirst, 0);
    QCOMPARE(w.form->AwaitingOpening, false);
    w.form->RadioButton2->setChecked(true); // one group: exactly one is selected
    QVERIFY(!w.form->RadioButton1->isChecked());
}

void LayoutTest::tabOrder() {
    TestWindow w;
    const QList<QWidget*> expected = {w.form->Button1, w.form->Edit1, w.form->RadioButton1,
                                      w.form->RadioButton2};
    for (int i = 0; i + 1 < expected.size(); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        // The focus chain also holds widgets that Tab skips, such as labels, so these are passed
        // over before comparing neighbours.
        while (next && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, expected[i + 1]);
    }
}

void LayoutTest::resizingMovesNothing() {
    TestWindow w;
    w.Play("22", false);
    // The crop stops at the panel's left edge and has a fixed size, so the two images stay
    // comparable if the canvas grows.
    const QImage before = w.form->Canvas->Image().copy(0, 0, 600, 606);
    w.form->resize(1200, 900);
    QCOMPARE(w.form->Panel1->geometry(), QRect(600, 0, 150, 650));
    QCOMPARE(w.form->Canvas->Image().copy(0, 0, 600, 606), before);
    // At 400 wide the panel's left edge at 600 is outside the window, and it must still not move.
    w.form->resize(400, 300);
    QCOMPARE(w.form->Panel1->geometry(), QRect(600, 0, 150, 650));
}

TEVALUNE_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
