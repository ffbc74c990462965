// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: Enter, keypad Enter and Space press the focused PLAY, once per press and
// through the same dispatch as a click; the focus mark shows once the keyboard is used; Tab
// walks the designed order.
#include "WindowTestSupport.h"

#include <QImage>

namespace {

void Activate(TestWindow& w) {
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void keysPressFocusedPlay_data();
    void keysPressFocusedPlay();
    void keysElsewhereDoNotPressPlay_data();
    void keysElsewhereDoNotPressPlay();
    void heldEnterPressesOnce();
    void focusMarkOnceTheKeyboardIsUsed();
    void tabWalksTheDesignedOrder();
};

void KeyboardTest::keysPressFocusedPlay_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void KeyboardTest::keysPressFocusedPlay() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestWindow w;
    Activate(w);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.form->Button1));

    // A refused count: each PLAY shows its one message, so the messages count the PLAYs.
    w.form->Edit1->setText("2");
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::keyClick(w.form->Button1, Qt::Key(key), mods);
    QCOMPARE(w.TakeMessages(), QStringList{QStringLiteral("message: ３以上の値にして下さい！！")});
    QTest::keyClick(w.form->Button1, Qt::Key(key), mods);
    QTest::keyClick(w.form->Button1, Qt::Key(key), mods);
    QCOMPARE(w.TakeMessages().size(), 2);

    // An exception from the handler reaches the default display of errors, as for a click.
    w.form->Edit1->setText("abc");
    QTest::keyClick(w.form->Button1, Qt::Key(key), mods);
    QCOMPARE(w.TakeMessages(), QStringList{QStringLiteral("error: 'abc' は整数ではありません.")});

    // And a game starts.
    w.form->Edit1->setText("22");
    w.form->RadioButton2->setChecked(true);
    w.form->Button1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.form->Button1, Qt::Key(key), mods);
    QCOMPARE(QString::fromStdString(w.Seats()), "W" + QString(20, '.') + "M");
    QCOMPARE(w.Labels(), (QStringList{"0.015625", "", "", ""}));
}

void KeyboardTest::keysElsewhereDoNotPressPlay_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in Edit1") << "Edit1" << int(Qt::Key_Return);
    QTest::newRow("Space in Edit1") << "Edit1" << int(Qt::Key_Space);
    QTest::newRow("Return on RadioButton1") << "RadioButton1" << int(Qt::Key_Return);
    QTest::newRow("Space on RadioButton1") << "RadioButton1" << int(Qt::Key_Space);
}

void KeyboardTest::keysElsewhereDoNotPressPlay() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    TestWindow w;
    Activate(w);
    w.form->Edit1->setText("2");
    QWidget* target = w.form->findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(w.TakeMessages(), QStringList{});
    QVERIFY(!w.form->Seats);
}

// Auto-repeat while Enter is held does not start game after game.
void KeyboardTest::heldEnterPressesOnce() {
    TestWindow w;
    Activate(w);
    w.form->Edit1->setText("2");
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", false);
    QApplication::sendEvent(w.form->Button1, &first);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(w.form->Button1, &repeated);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", false);
    QApplication::sendEvent(w.form->Button1, &release);
    QCOMPARE(w.TakeMessages().size(), 1);
}

void KeyboardTest::focusMarkOnceTheKeyboardIsUsed() {
    TestWindow w;
    Activate(w);
    QPushButton* play = w.form->Button1;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(play));
    const QImage focusedAtStart = play->grab().toImage();
    w.form->Edit1->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = play->grab().toImage();
    play->setFocus(Qt::MouseFocusReason);
    // As on the desktop: no mark until a key is pressed.
    QCOMPARE(focusedAtStart, unfocused);
    QCOMPARE(play->grab().toImage(), unfocused);

    QTest::keyClick(play, Qt::Key_Shift); // any key shows the mark
    QVERIFY(w.form->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(play->grab().toImage() != unfocused);
    QCOMPARE(w.TakeMessages(), QStringList{}); // and presses nothing
    QVERIFY(!w.form->Seats);
}

void KeyboardTest::tabWalksTheDesignedOrder() {
    TestWindow w;
    Activate(w);
    const QList<QWidget*> order = {w.form->Button1, w.form->Edit1, w.form->RadioButton1};
    QCOMPARE(QApplication::focusWidget(), order[0]);
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), order[1]);
}

TEVALUNE_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
