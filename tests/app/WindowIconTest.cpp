// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's icon offers exactly the sizes the build lists for it, each drawn, from the
// 16 pixels of a title bar to the 64 of a window switcher, and the game's window gets it once
// it has painted its first frame: one size alone would leave the title bar or the window
// switcher a blurred picture, and the largest sizes, or the icon before the first frame,
// would cost start-up time.
#include "WindowIcon.h"
#include "GameWindow.h"
#include "TestMain.h"
#include "UTevalune.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QTimer>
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

// What the game's window shows as its icon at its first paint, right after that frame, and
// once it has one.
class IconWatch : public QObject {
public:
    bool painted = false;
    bool iconAtFirstPaint = false;
    bool iconAfterFirstFrame = false;
    QList<QSize> sizesLater;

    // The application's filters see an event before the filters of the object it is for.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || painted || Form1 == nullptr || widget == nullptr ||
            widget->window() != Form1) {
            return false;
        }
        painted = true;
        iconAtFirstPaint = HasIcon();
        // Queued now, so it runs before anything queued while the frame is painted.
        QMetaObject::invokeMethod(
            this, [this] { iconAfterFirstFrame = HasIcon(); }, Qt::QueuedConnection);
        return false;
    }

    // Waits for the first frame and the icon, then closes the window, which ends its message
    // loop.
    void CloseOnceIconed() {
        if (painted && HasIcon()) {
            sizesLater = SortedSizes(Form1->windowIcon());
            Form1->close();
        } else if (waited_++ < 500) {
            QTimer::singleShot(10, this, [this] { CloseOnceIconed(); });
        } else if (Form1 != nullptr) {
            Form1->close();
        }
    }

private:
    static bool HasIcon() { return !Form1->windowIcon().isNull(); }

    int waited_ = 0;
};

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void offersTheListedSizes() { QCOMPARE(SortedSizes(WindowIcon()), ListedSizes()); }

    void spansTitleBarToWindowSwitcher() {
        const QList<QSize> sizes = SortedSizes(WindowIcon());
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.first(), QSize(16, 16));
        QCOMPARE(sizes.last(), QSize(64, 64));
    }

    // The game's window as the program runs it: no icon while its first frame is painted,
    // the whole icon soon after.
    void comesAfterTheGameWindowsFirstFrame() {
        QApplication::setWindowIcon(QIcon());
        IconWatch watch;
        qApp->installEventFilter(&watch);
        QTimer::singleShot(0, &watch, [&watch] { watch.CloseOnceIconed(); });
        RunGameWindow();
        qApp->removeEventFilter(&watch);
        QVERIFY2(watch.painted, "the window never painted");
        QVERIFY2(!watch.iconAtFirstPaint, "the icon was set before the first frame");
        QVERIFY2(!watch.iconAfterFirstFrame, "the icon was set while the first frame was painted");
        QCOMPARE(watch.sizesLater, ListedSizes());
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
