// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel as a screen reader reads it, through the window's accessibility interfaces: the
// seat count's box named by its caption, the controls in the order they stand from top to
// bottom, and each value label named for whose move it follows and what it shows.
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>

namespace {

QAccessibleInterface* Interface(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) {
        qFatal("%s has no accessibility interface", qPrintable(object->objectName()));
    }
    return found;
}

QString NameOf(QObject* object) {
    return Interface(object)->text(QAccessible::Name);
}

// The accessible names of the four value labels, the computer's row first.
QStringList ValueNames(const TForm1& form) {
    return {NameOf(form.Label17), NameOf(form.Label18), NameOf(form.Label19), NameOf(form.Label20)};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void seatCountBoxIsNamedByItsCaption();
    void panelReadsFromTopToBottom();
    void valueLabelsSayWhatTheyShow_data();
    void valueLabelsSayWhatTheyShow();
};

void AccessibilityTest::seatCountBoxIsNamedByItsCaption() {
    TestWindow w;
    QCOMPARE(NameOf(w.form->Edit1), QString("座席の数"));
    const auto labels = Interface(w.form->Edit1)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), w.form->Label1);
}

// The rules' heading first, then their lines as they stand, the two rows of values, the
// choice of side, the seat count and PLAY.
void AccessibilityTest::panelReadsFromTopToBottom() {
    TestWindow w;
    const QStringList expected = {"Label21",      "Label2",       "Label3",  "Label4",  "Label5",
                                  "Label6",       "Label7",       "Label8",  "Label9",  "Label10",
                                  "Label11",      "Label12",      "Label15", "Label16", "Label13",
                                  "Label14",      "Label17",      "Label18", "Label19", "Label20",
                                  "RadioButton1", "RadioButton2", "Label1",  "Edit1",   "Button1"};
    QAccessibleInterface* panel = Interface(w.form->Panel1);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i) {
        read << panel->child(i)->object()->objectName();
    }
    QCOMPARE(read, expected);
    QCOMPARE(panel->child(0)->text(QAccessible::Name), QString("ゲームの仕方"));
    // Each rule line is heard as it is written.
    for (int i = 1; i < 16; ++i) {
        const auto* line = qobject_cast<const QLabel*>(panel->child(i)->object());
        QCOMPARE(panel->child(i)->text(QAccessible::Name), line->text());
    }
    // The panel is the window's one child, so the window reads it whole.
    QAccessibleInterface* window = Interface(w.form.get());
    QCOMPARE(window->childCount(), 1);
    QCOMPARE(window->child(0)->object(), w.form->Panel1);
}

void AccessibilityTest::valueLabelsSayWhatTheyShow_data() {
    QTest::addColumn<QString>("seatCount");
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("before PLAY") << QString() << false
                                 << QStringList{"コンピュータの手の後の値 \"  \"",
                                                "コンピュータの手の後の星 \"  \"",
                                                "あなたの手の後の値 \"  \"",
                                                "あなたの手の後の星 \"  \""};
    // 22 seats, computer first: its opening leaves one run of 20 seats, worth 1/64.
    QTest::addRow("the computer's opening")
        << "22" << false
        << QStringList{"コンピュータの手の後の値 0.015625", "コンピュータの手の後の星",
                       "あなたの手の後の値", "あなたの手の後の星"};
    // 9 seats, human first, the opening pressed: the values of the press test's nine-seat game.
    QTest::addRow("a star after the computer's reply")
        << "9" << true
        << QStringList{"コンピュータの手の後の値 0", "コンピュータの手の後の星 *",
                       "あなたの手の後の値 0", "あなたの手の後の星"};
}

void AccessibilityTest::valueLabelsSayWhatTheyShow() {
    QFETCH(QString, seatCount);
    QFETCH(bool, humanFirst);
    QFETCH(QStringList, names);
    TestWindow w;
    if (!seatCount.isEmpty()) {
        w.Play(seatCount, humanFirst);
        if (humanFirst) {
            w.Press(450, 50);
        }
    }
    QCOMPARE(ValueNames(*w.form), names);
}

TEVALUNE_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
