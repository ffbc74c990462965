// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's icon offers exactly the sizes the build lists for it, each drawn, and comes
// once the window has painted: one size alone would leave the title bar or the window
// switcher a blurred picture, and the largest sizes, or the icon before the first frame,
// would cost start-up time.
#include "WindowIcon.h"
#include "TestMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Sizes in ascending order, as the build lists them.
QList<QSize> SortedSizes(const QIcon& icon) {
    QList<QSize> sizes = icon.availableSizes();
    std::ranges::sort(sizes, {}, &QSize::width);
    return sizes;
}

// The sizes the build lists, as "16,22,...".
QList<QSize> ListedSizes() {
    QList<QSize> sizes;
    for (const QString& size : QStringLiteral(TEVALUNE_WINDOW_ICON_SIZES).split(u',')) {
        sizes << QSize(size.toInt(), size.toInt());
    }
    return sizes;
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void offersTheListedSizes() { QCOMPARE(SortedSizes(WindowIcon()), ListedSizes()); }

    // None before the window is shown, the whole icon once it has painted.
    void comesWithTheFirstFrame() {
        QApplication::setWindowIcon(QIcon());
        QWidget window;
        SetWindowIconAfterFirstFrame(window);
        QCoreApplication::processEvents();
        QVERIFY(window.windowIcon().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(SortedSizes(window.windowIcon()), ListedSizes());
    }

    void eachSizeIsDrawn_data() {
        QTest::addColumn<QSize>("size");
        for (const QSize& size : ListedSizes()) {
            QTest::addRow("%dpx", size.width()) << size;
        }
    }
    void eachSizeIsDrawn() {
        QFETCH(QSize, size);
        const QImage image = WindowIcon().pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        bool opaque = false;
        for (int y = 0; y < image.height() && !opaque; ++y) {
            for (int x = 0; x < image.width() && !opaque; ++x) {
                opaque = qAlpha(image.pixel(x, y)) == 255;
            }
        }
        QVERIFY2(opaque, "the picture is blank");
    }
};

TEVALUNE_TEST_MAIN(WindowIconTest)
#include "WindowIconTest.moc"
