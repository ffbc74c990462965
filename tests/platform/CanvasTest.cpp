// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr TColor grey = 0xff808080;

TColor PixelAt(const TCanvas& canvas, int x, int y) {
    return canvas.Image().pixel(x, y);
}

// A canvas of the table's size on a grey background, so white and the other colours show.
struct TableCanvas : TCanvas {
    TableCanvas() : TCanvas(QSize(600, 600), 1.0, grey) {}
};

// Angle of a pixel seen from the table centre (300, 300), in degrees counter-clockwise on the
// screen from the direction to the right, in (-180, 180].
double DegreesOf(int x, int y) {
    return std::atan2(300.0 - y, x - 300.0) * 180.0 / std::numbers::pi;
}

double RadiusOf(int x, int y) {
    return std::hypot(x - 300.0, y - 300.0);
}

// Checks every fourth pixel of the table's box: those the predicate expects in the sector
// must have the brush colour, those it expects outside must not. Pixels within `margin`
// pixels of a sector edge, or near the circle, are left to the rasteriser.
void ExpectSector(const TCanvas& canvas, TColor brush,
                  const std::function<bool(double degrees)>& inside, double fromDegrees,
                  double toDegrees, double margin = 2.5) {
    auto nearEdge = [&](double degrees, double radius) {
        for (double edge : {fromDegrees, toDegrees}) {
            const double difference = std::remainder(degrees - edge, 360.0);
            if (std::abs(difference) < 90 &&
                radius * std::sin(std::abs(difference) * std::numbers::pi / 180) < margin) {
                return true;
            }
        }
        return false;
    };
    int checked = 0;
    for (int y = 20; y <= 580; y += 4) {
        for (int x = 20; x <= 580; x += 4) {
            const double radius = RadiusOf(x, y);
            const double degrees = DegreesOf(x, y);
            if (radius < margin || radius > 275 || nearEdge(degrees, radius)) {
                continue;
            }
            const bool expected = inside(degrees);
            if ((PixelAt(canvas, x, y) == brush) != expected) {
                QFAIL(qPrintable(QString("pixel (%1, %2) at %3 degrees should be %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(degrees)
                                     .arg(expected ? "filled" : "outside")));
            }
            ++checked;
        }
    }
    QVERIFY(checked > 10000);
}

// Every pixel of the colour lies within `distance` pixels of the ray from the centre at the
// given angle, and inside the circle of radius 280.
void ExpectOnlyNearRay(const TCanvas& canvas, TColor color, double rayDegrees, double distance) {
    const double radians = rayDegrees * std::numbers::pi / 180;
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color)
                continue;
            const double u = x + 0.5 - 300, v = 300 - (y + 0.5);
            const double across = -u * std::sin(radians) + v * std::cos(radians);
            const double along = u * std::cos(radians) + v * std::sin(radians);
            QVERIFY2(std::abs(across) <= distance && along > -distance && along < 280,
                     qPrintable(QString("pixel (%1, %2) off the ray").arg(x).arg(y)));
        }
    }
}

bool BlackNear(const TCanvas& canvas, QPoint point) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (PixelAt(canvas, point.x() + dx, point.y() + dy) == clBlack) {
                return true;
            }
        }
    }
    return false;
}

int CountPixels(const QImage& image, TColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == color;
        }
    }
    return count;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void startsBlankAtDeviceResolution() {
        const TCanvas canvas(QSize(600, 400), 1.0, grey);
        QCOMPARE(canvas.Image().size(), QSize(600, 400));
        QCOMPARE(canvas.Size(), QSize(600, 400));
        QCOMPARE(CountPixels(canvas.Image(), grey), 600 * 400);

        const TCanvas sharp(QSize(600, 400), 2.0, grey);
        QCOMPARE(sharp.Image().size(), QSize(1200, 800));
        QCOMPARE(sharp.Image().devicePixelRatio(), 2.0);
        QCOMPARE(sharp.Size(), QSize(600, 400));
    }

    void defaultBackgroundIsTheButtonFace() {
        const TCanvas canvas(QSize(10, 10));
        QCOMPARE(PixelAt(canvas, 5, 5), clBtnFace());
    }

    void brushColorReadsBackWhatWasSet() {
        TableCanvas canvas;
        QCOMPARE(TColor(canvas.Brush.Color), clWhite);
        canvas.Brush.Color = clRed;
        QCOMPARE(TColor(canvas.Brush.Color), clRed);
    }

    void ellipseIsFilledAndOutlined() {
        TableCanvas canvas;
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(20, 20, 580, 580);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 600; y += 3) {
            for (int x = 0; x < 600; x += 3) {
                const double radius = RadiusOf(x, y);
                if (radius < 278) {
                    QCOMPARE(PixelAt(canvas, x, y), clBlue);
                    ++inside;
                } else if (radius > 282) {
                    QCOMPARE(PixelAt(canvas, x, y), grey);
                    ++outside;
                }
            }
        }
        QVERIFY(inside > 20000 && outside > 5000);
        // The black outline crosses every ray from the centre near radius 280.
        for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            bool outlined = false;
            for (int r = 277; r <= 283; ++r) {
                const QPoint p = QPoint(300, 300) + direction * r;
                outlined = outlined || PixelAt(canvas, p.x(), p.y()) == clBlack;
            }
            QVERIFY2(
                outlined,
                qPrintable(
                    QString("no outline towards (%1, %2)").arg(direction.x()).arg(direction.y())));
        }
    }

    void pieRunsCounterClockwiseFromTheFirstRayToTheSecond() {
        TableCanvas quarter;
        quarter.Brush.Color = clRed;
        quarter.Pie(20, 20, 580, 580, 580, 300, 300, 20); // right, then up
        ExpectSector(
            quarter, clRed, [](double d) { return d > 0 && d < 90; }, 0, 90);

        TableCanvas threeQuarters;
        threeQuarters.Brush.Color = clRed;
        threeQuarters.Pie(20, 20, 580, 580, 300, 20, 580, 300); // up, then right
        ExpectSector(
            threeQuarters, clRed, [](double d) { return d > 90 || d < 0; }, 0, 90);
    }

    // The rays need not end on the ellipse: only their directions count.
    void pieRaysAreDirectionsFromTheCentre() {
        TableCanvas canvas;
        canvas.Brush.Color = clBlue;
        canvas.Pie(20, 20, 580, 580, 301, 299, 290, 300); // up-right at 45 degrees, then left
        ExpectSector(
            canvas, clBlue, [](double d) { return d > 45 && d < 180; }, 45, 180);
    }

    // The opening couple's blue seat runs from below line 0 up to it: across angle 0 for the
    // two-seat span tested here.
    void pieCanSpanAngleZero() {
        TableCanvas canvas;
        canvas.Brush.Color = clBlue;
        canvas.Pie(20, 20, 580, 580, 568, 378, 568, 222);
        const double edge = std::atan2(78.0, 268.0) * 180.0 / std::numbers::pi; // 16.23 degrees
        ExpectSector(
            canvas, clBlue, [edge](double d) { return std::abs(d) < edge; }, -edge, edge);
    }

    // An empty sector still shows its colour: a line along the ray, over its black radius.
    void pieWithCoincidingRaysIsALineOfItsColour() {
        // Same point, points at different distances on one ray, and a diagonal ray.
        const struct {
            int x1, y1, x2, y2;
            QPoint onRadius;
        } cases[] = {
            {580, 300, 580, 300, QPoint(450, 300)},
            {400, 300, 580, 300, QPoint(450, 300)},
            {400, 200, 500, 100, QPoint(450, 150)},
            {303, 296, 450, 100, QPoint(420, 140)},
        };
        for (const auto& c : cases) {
            TableCanvas canvas;
            canvas.Brush.Color = clRed;
            canvas.Pie(20, 20, 580, 580, c.x1, c.y1, c.x2, c.y2);
            const double rayDegrees = DegreesOf(c.x1, c.y1);
            const int red = CountPixels(canvas.Image(), clRed);
            // One pixel per pixel of the radius's longer extent.
            const double radians = rayDegrees * std::numbers::pi / 180;
            const double extent =
                280 * std::max(std::abs(std::cos(radians)), std::abs(std::sin(radians)));
            QVERIFY2(red >= extent - 3 && red <= extent + 3, qPrintable(QString::number(red)));
            ExpectOnlyNearRay(canvas, clRed, rayDegrees, 1.0);
            QCOMPARE(PixelAt(canvas, 100, 300), grey);
            QCOMPARE(PixelAt(canvas, 300, 500), grey);

            // Beside the ray instead, the line leaves the black radius in view.
            TableCanvas beside;
            beside.Brush.Color = clRed;
            beside.Pie(20, 20, 580, 580, c.x1, c.y1, c.x2, c.y2, TThinSector::BesideFirstRay);
            QVERIFY(BlackNear(beside, c.onRadius));
            ExpectOnlyNearRay(beside, clRed, rayDegrees, 1.5);
            QVERIFY(CountPixels(beside.Image(), clRed) >= extent - 3);
        }
    }

    // Two sectors too thin to show their fill, sharing a ray: the first leans on its second
    // ray from the clockwise side, the second on its first ray from the counter-clockwise
    // side, and the black radius between them stays.
    void thinSectorsSharingARayShowSideBySide_data() {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<QPoint>("c");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0}) {
            const QString scale = QString(", scale %1").arg(ratio);
            auto row = [&](const char* name, QPoint a, QPoint b, QPoint c) {
                QTest::newRow(qPrintable(name + scale)) << a << b << c << ratio;
            };
            row("right, rays coincide", {580, 300}, {580, 300}, {580, 300});
            row("up, rays coincide", {300, 20}, {300, 20}, {300, 20});
            row("left, rays coincide", {20, 300}, {20, 300}, {20, 300});
            row("down, rays coincide", {300, 580}, {300, 580}, {300, 580});
            row("up-left, rays coincide", {102, 102}, {102, 102}, {102, 102});
            row("down-right, rays coincide", {498, 498}, {498, 498}, {498, 498});
            row("shallow, one pixel apart", {567, 379}, {568, 378}, {568, 377});
            row("steep, one pixel apart", {221, 569}, {222, 568}, {223, 568});
        }
    }

    void thinSectorsSharingARayShowSideBySide() {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(QPoint, c);
        QFETCH(qreal, ratio);
        TCanvas canvas(QSize(600, 600), ratio, grey);
        canvas.Brush.Color = clBlue;
        canvas.Pie(20, 20, 580, 580, a.x(), a.y(), b.x(), b.y(), TThinSector::BesideSecondRay);
        canvas.Brush.Color = clRed;
        canvas.Pie(20, 20, 580, 580, b.x(), b.y(), c.x(), c.y(), TThinSector::BesideFirstRay);
        const double ray = DegreesOf(b.x(), b.y());
        const QImage& image = canvas.Image();
        int blue = 0, red = 0, black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const TColor pixel = image.pixel(x, y);
                const double u = (x + 0.5) / ratio - 300, v = 300 - (y + 0.5) / ratio;
                const double radius = std::hypot(u, v);
                if (pixel == grey || radius < 30 || radius > 270)
                    continue;
                // Signed distance from the shared ray, counter-clockwise positive.
                const double radians = ray * std::numbers::pi / 180;
                const double across = -u * std::sin(radians) + v * std::cos(radians);
                const double along = u * std::cos(radians) + v * std::sin(radians);
                QVERIFY2(along > 0 && std::abs(across) < 3,
                         qPrintable(QString("stray pixel at (%1, %2)").arg(x).arg(y)));
                if (pixel == clBlue) {
                    QVERIFY2(across < 0, qPrintable(QString("blue at (%1, %2)").arg(x).arg(y)));
                    ++blue;
                } else if (pixel == clRed) {
                    QVERIFY2(across > 0, qPrintable(QString("red at (%1, %2)").arg(x).arg(y)));
                    ++red;
                } else if (pixel == clBlack) {
                    ++black;
                }
            }
        }
        // Lines 240 logical pixels long, a pen wide; at least a diagonal's share of them.
        const int enough = int(240 * std::sqrt(0.5) * ratio * ratio * 0.9);
        QVERIFY2(blue >= enough && red >= enough && black >= enough,
                 qPrintable(QString("blue %1, red %2, black %3").arg(blue).arg(red).arg(black)));
    }

    // Whatever sector a Pie paints, an Ellipse of the same box paints over all of it: sectors
    // of many widths starting at many angles, at both scales and on boxes of even and odd
    // size and of both shapes.
    void ellipseCoversEveryPieOfItsBox_data() {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 2.0}) {
            const QString scale = QString(", scale %1").arg(ratio);
            QTest::newRow(qPrintable("table" + scale))
                << QRect(QPoint(20, 20), QPoint(580, 580)) << ratio;
            QTest::newRow(qPrintable("odd size" + scale))
                << QRect(QPoint(21, 20), QPoint(580, 577)) << ratio;
            QTest::newRow(qPrintable("wide" + scale))
                << QRect(QPoint(0, 150), QPoint(599, 450)) << ratio;
        }
    }

    void ellipseCoversEveryPieOfItsBox() {
        QFETCH(QRect, box);
        QFETCH(qreal, ratio);
        TCanvas canvas(QSize(600, 600), ratio, grey);
        const QPointF centre = QRectF(box.topLeft(), box.bottomRight()).center();
        auto rayPoint = [&](double degrees) {
            const double radians = degrees * std::numbers::pi / 180;
            return QPoint(int(centre.x() + 400 * std::cos(radians)),
                          int(centre.y() - 400 * std::sin(radians)));
        };
        for (double sweep : {0.0, 0.05, 0.5, 1.0, 7.0, 30.0, 95.0}) {
            int painted = 0;
            for (double start = 0; start < 360; start += 3.7) {
                canvas.Brush.Color = painted % 2 ? clRed : clBlue;
                const QPoint first = rayPoint(start), second = rayPoint(start + sweep);
                canvas.Pie(box.left(), box.top(), box.right(), box.bottom(), first.x(), first.y(),
                           second.x(), second.y(),
                           TThinSector(painted % 3)); // every placement of a thin sector
                ++painted;
            }
            QVERIFY(CountPixels(canvas.Image(), clBlue) + CountPixels(canvas.Image(), clRed) > 0);
            canvas.Brush.Color = clWhite;
            canvas.Ellipse(box.left(), box.top(), box.right(), box.bottom());
            const int left =
                CountPixels(canvas.Image(), clBlue) + CountPixels(canvas.Image(), clRed);
            QVERIFY2(left == 0, qPrintable(QString("sweep %1: %2 coloured pixels outside the "
                                                   "ellipse")
                                               .arg(sweep)
                                               .arg(left)));
        }
    }

    // A seat of a very large table spans a sliver: it must stay a sliver one way round and
    // become nearly the whole disc the other way.
    void pieKeepsItsOrientationForTinyAngles() {
        TableCanvas sliver;
        sliver.Brush.Color = clRed;
        sliver.Pie(20, 20, 580, 580, 580, 300, 580, 299);
        QVERIFY(CountPixels(sliver.Image(), clRed) < 400);
        QCOMPARE(PixelAt(sliver, 100, 300), grey);

        TableCanvas nearlyAll;
        nearlyAll.Brush.Color = clRed;
        nearlyAll.Pie(20, 20, 580, 580, 580, 299, 580, 300);
        QCOMPARE(PixelAt(nearlyAll, 100, 300), clRed);
        QCOMPARE(PixelAt(nearlyAll, 300, 100), clRed);
        QCOMPARE(PixelAt(nearlyAll, 300, 500), clRed);
    }

    // On a box that is not square the sector is still bounded by the two rays themselves.
    void pieOnAnEllipseIsBoundedByTheRays() {
        TCanvas canvas(QSize(600, 300), 1.0, grey);
        canvas.Brush.Color = clBlue;
        // Centre (300, 150); from the ray to the right to the ray at 135 degrees (up-left).
        canvas.Pie(0, 0, 600, 300, 600, 150, 200, 50);
        QCOMPARE(PixelAt(canvas, 500, 100), clBlue); // 14 degrees
        QCOMPARE(PixelAt(canvas, 250, 60), clBlue);  // 119 degrees
        QCOMPARE(PixelAt(canvas, 223, 58), clBlue);  // 130 degrees
        QCOMPARE(PixelAt(canvas, 208, 73), grey);    // 140 degrees
        QCOMPARE(PixelAt(canvas, 100, 100), grey);   // 166 degrees
        QCOMPARE(PixelAt(canvas, 300, 250), grey);   // 270 degrees
    }

    // Everything between the outlines of the two circles turns black; the inner disc and
    // what lies outside the outer circle keep their colours. The recorder sees nothing.
    void penRingPaintsBetweenTheOutlines_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("scale 1") << qreal(1);
        QTest::newRow("scale 2") << qreal(2);
    }

    void penRingPaintsBetweenTheOutlines() {
        QFETCH(qreal, ratio);
        TCanvas canvas(QSize(600, 600), ratio, grey);
        canvas.Brush.Color = clWhite;
        canvas.Ellipse(20, 20, 580, 580);
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(70, 70, 530, 530);
        std::vector<std::string> log;
        canvas.Recorder(&log);
        canvas.PenRing(20, 20, 580, 580, 70, 70, 530, 530);
        QVERIFY(log.empty());
        QCOMPARE(TColor(canvas.Brush.Color), clBlue);
        const QImage& image = canvas.Image();
        int ring = 0, disc = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double r = std::hypot((x + 0.5) / ratio - 300, (y + 0.5) / ratio - 300);
                const TColor pixel = image.pixel(x, y);
                const TColor expected = r >= 230 && r <= 280 ? clBlack
                                        : r < 229            ? clBlue
                                        : r > 281            ? grey
                                                             : pixel; // the outlines
                if (pixel != expected) {
                    QFAIL(qPrintable(QString("pixel (%1, %2) at radius %3 is %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(r)
                                         .arg(pixel, 8, 16)));
                }
                ring += expected == clBlack;
                disc += expected == clBlue;
                outside += expected == grey;
            }
        }
        // The areas of the ring, of the disc and of what lies outside the table, less a margin.
        const double area = ratio * ratio * std::numbers::pi;
        QVERIFY(ring > 0.99 * area * (280 * 280 - 230 * 230));
        QVERIFY(disc > 0.99 * area * 229 * 229);
        QVERIFY(outside > 0.99 * (ratio * ratio * 600 * 600 - area * 281 * 281));
    }

    void lineToDrawsFromThePenPosition() {
        TableCanvas canvas;
        canvas.MoveTo(10, 10);
        QCOMPARE(CountPixels(canvas.Image(), clBlack), 0);
        canvas.LineTo(50, 10);
        QCOMPARE(canvas.PenPos(), QPoint(50, 10));
        for (int x = 11; x <= 48; ++x) {
            QCOMPARE(PixelAt(canvas, x, 10), clBlack);
            QCOMPARE(PixelAt(canvas, x, 9), grey);
            QCOMPARE(PixelAt(canvas, x, 11), grey);
        }
        canvas.LineTo(50, 90); // continues from the end of the last line
        for (int y = 11; y <= 88; ++y) {
            QCOMPARE(PixelAt(canvas, 50, y), clBlack);
            QCOMPARE(PixelAt(canvas, 49, y), grey);
            QCOMPARE(PixelAt(canvas, 51, y), grey);
        }
        canvas.MoveTo(100, 100);
        canvas.LineTo(140, 140);
        for (int k = 101; k <= 138; ++k) {
            QCOMPARE(PixelAt(canvas, k, k), clBlack);
            QCOMPARE(PixelAt(canvas, k, k + 2), grey);
            QCOMPARE(PixelAt(canvas, k + 2, k), grey);
        }
    }

    void drawingIsNotAntialiased() {
        TableCanvas canvas;
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(20, 20, 580, 580);
        canvas.Brush.Color = clRed;
        canvas.Pie(20, 20, 580, 580, 568, 378, 580, 300);
        canvas.MoveTo(70, 300);
        canvas.LineTo(560, 333);
        const QImage& image = canvas.Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const TColor c = image.pixel(x, y);
                if (c != grey && c != clBlue && c != clRed && c != clBlack) {
                    QFAIL(qPrintable(
                        QString("blended pixel %1 at (%2, %3)").arg(c, 8, 16).arg(x).arg(y)));
                }
            }
        }
    }

    void recorderWritesEveryCallInOrder() {
        std::vector<std::string> log;
        TableCanvas canvas;
        canvas.Recorder(&log);
        canvas.Brush.Color = clWhite;
        canvas.Ellipse(20, 20, 580, 580);
        canvas.Ellipse(70, 70, 530, 530);
        canvas.MoveTo(530, 300);
        canvas.LineTo(580, 300);
        canvas.Brush.Color = clBlue;
        canvas.Pie(20, 20, 580, 580, 568, 378, 580, 300);
        canvas.Brush.Color = clRed;
        canvas.Pie(20, 20, 580, 580, 580, 300, 568, 222);
        canvas.Brush.Color = clWhite;
        canvas.Brush.Color = clWhite; // set twice: recorded twice
        canvas.Brush.Color = grey;
        canvas.Brush.Color = clBlack;
        canvas.Ellipse(70, 70, 530, 530);
        const std::vector<std::string> expected = {
            "Brush.Color=clWhite",
            "Ellipse(20,20,580,580)",
            "Ellipse(70,70,530,530)",
            "MoveTo(530,300)",
            "LineTo(580,300)",
            "Brush.Color=clBlue",
            "Pie(20,20,580,580,568,378,580,300)",
            "Brush.Color=clRed",
            "Pie(20,20,580,580,580,300,568,222)",
            "Brush.Color=clWhite",
            "Brush.Color=clWhite",
            "Brush.Color=0xff808080",
            "Brush.Color=clBlack",
            "Ellipse(70,70,530,530)",
        };
        QCOMPARE(log, expected);

        canvas.Recorder(nullptr);
        canvas.LineTo(1, 1);
        QCOMPARE(log.size(), expected.size());
    }

    void reportsEveryChangeOfThePicture() {
        TableCanvas canvas;
        int changes = 0;
        canvas.OnChange = [&] { ++changes; };
        canvas.Brush.Color = clBlue;
        canvas.MoveTo(1, 1);
        QCOMPARE(changes, 0);
        canvas.Ellipse(1, 1, 5, 5);
        canvas.Pie(1, 1, 5, 5, 5, 3, 3, 1);
        canvas.LineTo(9, 9);
        QCOMPARE(changes, 3);
    }

    // On a display with two device pixels per logical pixel the same geometry is drawn with
    // twice the pixels.
    void drawsLogicalGeometryAtDeviceResolution() {
        TCanvas canvas(QSize(300, 200), 2.0, grey);
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(10, 10, 110, 110);            // centre (60, 60), radius 50
        QCOMPARE(PixelAt(canvas, 120, 120), clBlue); // logical (60, 60)
        QCOMPARE(PixelAt(canvas, 200, 120), clBlue); // logical (100, 60): inside
        QCOMPARE(PixelAt(canvas, 240, 120), grey);   // logical (120, 60): outside
        canvas.MoveTo(10, 150);
        canvas.LineTo(100, 150);
        int thickness = 0;
        for (int y = 280; y < 320; ++y) {
            thickness += PixelAt(canvas, 100, y) == clBlack;
        }
        QCOMPARE(thickness, 2);
    }

    void resizeGrowsAndKeepsThePicture() {
        TableCanvas canvas;
        canvas.Brush.Color = clBlue;
        canvas.Ellipse(100, 100, 200, 200);
        canvas.Resize(QSize(800, 700), 1.0);
        QCOMPARE(canvas.Size(), QSize(800, 700));
        QCOMPARE(canvas.Image().size(), QSize(800, 700));
        QCOMPARE(PixelAt(canvas, 150, 150), clBlue);
        QCOMPARE(PixelAt(canvas, 750, 650), grey);

        canvas.Resize(QSize(300, 300), 1.0); // never shrinks
        QCOMPARE(canvas.Size(), QSize(800, 700));
        QCOMPARE(PixelAt(canvas, 150, 150), clBlue);

        canvas.Resize(QSize(800, 700), 2.0); // a denser screen: same picture, more pixels
        QCOMPARE(canvas.Image().size(), QSize(1600, 1400));
        QCOMPARE(PixelAt(canvas, 300, 300), clBlue);
        QCOMPARE(PixelAt(canvas, 100, 100), grey);
        canvas.Ellipse(300, 300, 400, 400);
        QCOMPARE(PixelAt(canvas, 700, 700), clBlue);
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
