// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as drawn: the order of the canvas calls, and the pixels of the picture.
#include "TableColours.h"
#include "WindowTestSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace {

using TableZones::CentreX;
using TableZones::CentreY;

// Halfway across the ring on line 0, straight to the right of the centre.
const QPoint lineZeroOnTheRing(CentreX + TableZones::MiddleRadius, CentreY);

// The pixel at radius r in the middle of seat s of an n-seat table.
QPoint SeatPixel(int s, int n, double r = TableZones::MiddleRadius) {
    const double angle = 2 * std::numbers::pi * (s + 0.5) / n;
    return QPoint(CentreX + int(std::lround(r * std::cos(angle))),
                  CentreY - int(std::lround(r * std::sin(angle))));
}

QRgb PixelAt(const TForm1& form, QPoint p) {
    return form.Canvas->Image().pixel(p) | 0xff000000u;
}

// Draws the form's picture with `ratio` device pixels per logical pixel, as on a dense screen.
void UseDevicePixelRatio(TForm1& form, qreal ratio) {
    form.Canvas->ClientArea = [&form, ratio] { return std::pair(form.size(), ratio); };
}

bool IsSeatColour(QRgb pixel) {
    const QRgb c = pixel | 0xff000000u;
    return c == TableColours::ManColour || c == TableColours::WomanColour;
}

// The blue and red pixels of the whole picture; scan lines keep a scan of a dense picture fast.
int SeatColouredPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += IsSeatColour(line[x]);
    }
    return count;
}

// Whether a pixel's centre lies between the two circles: on the ring, where it is neither on
// the white inner disc nor outside the table.
bool InRing(const QImage& image, int x, int y) {
    const double ratio = image.devicePixelRatio();
    const double r = std::hypot((x + 0.5) / ratio - CentreX, (y + 0.5) / ratio - CentreY);
    return r >= TableZones::InnerRadius && r <= TableZones::OuterRadius;
}

int WhitePixelsInRing(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] | 0xff000000u) == QRgb(clWhite) && InRing(image, x, y);
    }
    return count;
}

// Boundaries to paint on an n-seat table: all of them on small tables, otherwise a spread
// round the table with the quarter turns and their neighbours, where the rays are steepest
// and shallowest.
std::vector<std::int32_t> BoundariesToPaint(std::int32_t n, int spread) {
    std::set<std::int32_t> boundaries;
    if (n <= spread) {
        for (std::int32_t b = 0; b < n; ++b)
            boundaries.insert(b);
    } else {
        for (int i = 0; i < spread; ++i)
            boundaries.insert(std::int32_t(std::int64_t(n) * i / spread));
        for (int quarter = 0; quarter < 4; ++quarter) {
            const std::int64_t at = std::int64_t(n) * quarter / 4;
            for (std::int64_t b = at - 1; b <= at + 1; ++b)
                boundaries.insert(std::int32_t((b + n) % n));
        }
    }
    return {boundaries.begin(), boundaries.end()};
}

// The seat colours found in the ring beside boundary b, well inside the two circles and at
// most `reach` logical pixels from the line at the boundary's exact angle: the count of each
// colour and the mean signed distance of its pixels (positive counter-clockwise, towards
// seat b).
struct BesideBoundary {
    int man = 0, woman = 0;
    double manSide = 0, womanSide = 0;
};

BesideBoundary ColoursBeside(const QImage& image, std::int32_t b, std::int32_t n,
                             double reach = 3.0) {
    const double ratio = image.devicePixelRatio();
    const double angle = 2 * std::numbers::pi * double(b) / n;
    const double c = std::cos(angle), s = std::sin(angle);
    BesideBoundary found;
    // Inside the ring, clear of both circles' outlines.
    const double from = TableZones::InnerRadius + 5, to = TableZones::OuterRadius - 5;
    const int left = int(std::floor((CentreX + std::min(from * c, to * c) - reach - 1) * ratio));
    const int right = int(std::ceil((CentreX + std::max(from * c, to * c) + reach + 1) * ratio));
    const int top = int(std::floor((CentreY - std::max(from * s, to * s) - reach - 1) * ratio));
    const int bottom = int(std::ceil((CentreY - std::min(from * s, to * s) + reach + 1) * ratio));
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x) {
            const double u = (x + 0.5) / ratio - CentreX, v = CentreY - (y + 0.5) / ratio;
            const double along = u * c + v * s, across = -u * s + v * c;
            if (along < from || along > to || std::abs(across) > reach)
                continue;
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            if (pixel == TableColours::ManColour) {
                ++found.man;
                found.manSide += across;
            } else if (pixel == TableColours::WomanColour) {
                ++found.woman;
                found.womanSide += across;
            }
        }
    }
    if (found.man > 0)
        found.manSide /= found.man;
    if (found.woman > 0)
        found.womanSide /= found.woman;
    return found;
}

// Both colours of the couple at boundary b show beside it, each at least as three quarters of
// a line one pen wide across the inspected 40 logical pixels of the ring, and the colour of
// seat b - 1 clockwise of the other.
void ExpectCoupleShows(const QImage& image, std::int32_t b, std::int32_t n,
                       TGameEngine::SeatCode beforeBoundary) {
    const BesideBoundary found = ColoursBeside(image, b, n);
    const double angle = 2 * std::numbers::pi * double(b) / n;
    const double ratio = image.devicePixelRatio();
    // Such a line has one pixel per device pixel of its longer extent, times the pen's width.
    const double lineOfPixels =
        40 * std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle))) * ratio * ratio;
    const int enough = int(0.75 * lineOfPixels);
    const QString where = QString("boundary %1 of %2 seats").arg(b).arg(n);
    QVERIFY2(found.man >= enough, qPrintable(where + QString(": %1 blue").arg(found.man)));
    QVERIFY2(found.woman >= enough, qPrintable(where + QString(": %1 red").arg(found.woman)));
    const bool manFirst = beforeBoundary == TGameEngine::Man;
    QVERIFY2(manFirst ? found.manSide < found.womanSide : found.womanSide < found.manSide,
             qPrintable(where + ": the colours are on the wrong sides"));
}

// The couples seated since the seats read `before`, each checked to show beside its
// boundary; returns how many there were.
int CouplesSeatedSince(const TestWindow& w, const std::string& before) {
    const std::string after = w.Seats();
    const auto seats = std::int32_t(after.size());
    int couples = 0;
    for (std::int32_t s = 0; s + 1 < seats; ++s) {
        if (before[s] == '.' && after[s] != '.') {
            ExpectCoupleShows(w.form->Canvas->Image(), s + 1, seats,
                              after[s] == 'M' ? TGameEngine::Man : TGameEngine::Woman);
            ++couples;
            ++s;
        }
    }
    return couples;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void playRecordsTheOpeningCouple();
    void pixelsAfterPlayAndAfterACouple();
    void refusedPlayLeavesOnlyTheEmptyTable();
    void seatLinesOfAHugeTableMatchDrawingEveryLine();
    void drawTableLeavesNoColour_data();
    void drawTableLeavesNoColour();
    void everyCoupleShowsBothColours_data();
    void everyCoupleShowsBothColours();
    void playedCouplesShowOnHugeTables_data();
    void playedCouplesShowOnHugeTables();
    void ringHasNoGapsOnHugeTables_data();
    void ringHasNoGapsOnHugeTables();
};

void DrawingTest::playRecordsTheOpeningCouple() {
    TestWindow w;
    std::vector<std::string> log;
    w.form->Canvas->Recorder(&log);
    w.Play("22", false);

    std::vector<std::string> expected = {"Brush.Color=clWhite", "Ellipse(20,20,580,580)",
                                         "Ellipse(70,70,530,530)", "MoveTo(530,300)",
                                         "LineTo(580,300)"};
    // The 22 seat lines, line 0 drawn again first.
    for (int k = 0; k < 22; ++k) {
        const TableGeometry::TPoint a = TForm1::LinePoint(k, TableZones::InnerRadius, 22);
        const TableGeometry::TPoint b = TForm1::LinePoint(k, TableZones::OuterRadius, 22);
        expected.push_back("MoveTo(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")");
        expected.push_back("LineTo(" + std::to_string(b.x) + "," + std::to_string(b.y) + ")");
    }
    for (const char* call :
         {"Brush.Color=clBlue", "Pie(20,20,580,580,568,378,580,300)", "Brush.Color=clRed",
          "Pie(20,20,580,580,580,300,568,222)", "Brush.Color=clWhite", "Ellipse(70,70,530,530)"})
        expected.push_back(call);
    QCOMPARE(log, expected);
    QCOMPARE(log[5], std::string("MoveTo(530,300)"));
    QCOMPARE(log[5 + 2 * 21], std::string("MoveTo(520,364)"));
    QCOMPARE(log[5 + 2 * 21 + 1], std::string("LineTo(568,378)"));
}

void DrawingTest::pixelsAfterPlayAndAfterACouple() {
    TestWindow w;
    w.Play("22", false);
    const TForm1& f = *w.form;
    QCOMPARE(PixelAt(f, SeatPixel(21, 22)), QRgb(clBlue)); // the man just below line 0
    QCOMPARE(PixelAt(f, SeatPixel(0, 22)), QRgb(clRed));   // the woman just above it
    for (int s = 1; s <= 20; ++s)
        QCOMPARE(PixelAt(f, SeatPixel(s, 22)), QRgb(clWhite));
    QCOMPARE(PixelAt(f, QPoint(CentreX, CentreY)), QRgb(clWhite)); // the inner disc
    QCOMPARE(PixelAt(f, SeatPixel(21, 22, 150)), QRgb(clWhite));
    QCOMPARE(PixelAt(f, lineZeroOnTheRing), QRgb(clBlack));
    QVERIFY(PixelAt(f, QPoint(5, 5)) != QRgb(clWhite)); // outside the table

    w.PressBoundary(2); // the human, second player: woman in seat 1, man in seat 2
    QCOMPARE(w.Seats().substr(0, 3), std::string("WWM"));
    QCOMPARE(PixelAt(f, SeatPixel(1, 22)), QRgb(clRed));
    QCOMPARE(PixelAt(f, SeatPixel(2, 22)), QRgb(clBlue));
    QCOMPARE(PixelAt(f, SeatPixel(2, 22, 200)), QRgb(clWhite));
}

void DrawingTest::refusedPlayLeavesOnlyTheEmptyTable() {
    TestWindow w;
    w.Play("22", false);
    w.Play("2", false);
    const TForm1& f = *w.form;
    QCOMPARE(PixelAt(f, SeatPixel(21, 22)), QRgb(clWhite));
    QCOMPARE(PixelAt(f, SeatPixel(0, 22)), QRgb(clWhite));
    QCOMPARE(PixelAt(f, lineZeroOnTheRing), QRgb(clBlack));
    const TableGeometry::TPoint onLine1 = TForm1::LinePoint(1, TableZones::MiddleRadius, 22);
    QCOMPARE(PixelAt(f, QPoint(onLine1.x, onLine1.y)), QRgb(clWhite)); // no other seat lines
}

// Lines whose pixels are those of the line before are not drawn again: the picture is that
// of every line drawn. Where seats are narrower than a pixel the lines cover the ring, and the
// picture differs from every line drawn one by one only in the gaps those leave on it, which
// are black.
void DrawingTest::seatLinesOfAHugeTableMatchDrawingEveryLine() {
    for (int n : {1759, 5000, 200003}) {
        TestWindow skipping, everyLine;
        std::vector<std::string> log;
        skipping.form->Canvas->Recorder(&log);
        skipping.form->DrawTable();
        skipping.form->DrawSeatLines(n);
        QVERIFY(log.size() < 4 + 2 * std::size_t(n)); // some lines were not drawn again
        TCanvas& c = *everyLine.form->Canvas;
        everyLine.form->DrawTable();
        for (int k = 0; k < n; ++k) {
            const TableGeometry::TPoint a = TForm1::LinePoint(k, TableZones::InnerRadius, n);
            const TableGeometry::TPoint b = TForm1::LinePoint(k, TableZones::OuterRadius, n);
            c.MoveTo(a.x, a.y);
            c.LineTo(b.x, b.y);
        }
        const QImage& drawn = skipping.form->Canvas->Image();
        const QImage& lines = c.Image();
        if (n < 1760) {
            QCOMPARE(drawn, lines);
            continue;
        }
        int gaps = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == lines.pixel(x, y))
                    continue;
                QVERIFY2((drawn.pixel(x, y) | 0xff000000u) == QRgb(clBlack) &&
                             (lines.pixel(x, y) | 0xff000000u) == QRgb(clWhite),
                         qPrintable(QString("%1 seats: pixel (%2, %3)").arg(n).arg(x).arg(y)));
                ++gaps;
            }
        }
        QVERIFY(gaps > 0);
        QCOMPARE(WhitePixelsInRing(drawn), 0);
    }
    // Only lines that differ from the one drawn just before are drawn.
    TestWindow w;
    std::vector<std::string> log;
    w.form->Canvas->Recorder(&log);
    w.form->DrawSeatLines(1000000);
    QVERIFY(log.size() < 20000);
    QCOMPARE(log.front(), std::string("MoveTo(530,300)"));
    for (std::size_t i = 2; i + 1 < log.size(); i += 2)
        QVERIFY(log[i] != log[i - 2] || log[i + 1] != log[i - 1]);
}

void DrawingTest::drawTableLeavesNoColour_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("scale 2") << qreal(2);
}

// Every boundary of every table up to 60 seats and a spread on larger ones: one DrawTable
// leaves not a single blue or red pixel anywhere.
void DrawingTest::drawTableLeavesNoColour() {
    QFETCH(qreal, ratio);
    TestWindow w;
    TForm1& f = *w.form;
    UseDevicePixelRatio(f, ratio);
    std::vector<std::int32_t> seatCounts;
    for (std::int32_t n = 3; n <= 60; ++n)
        seatCounts.push_back(n);
    for (std::int32_t n : {61, 64, 97, 128, 360, 1000, 1759, 1760, 2000, 4099, 100000, 1000000})
        seatCounts.push_back(n);
    for (std::int32_t n : seatCounts) {
        f.DrawTable();
        for (std::int32_t b : BoundariesToPaint(n, 60))
            f.PaintCouple(n, b, b % 2 ? TGameEngine::Woman : TGameEngine::Man);
        QVERIFY(SeatColouredPixels(f.Canvas->Image()) > 0);
        f.DrawTable();
        const int left = SeatColouredPixels(f.Canvas->Image());
        QVERIFY2(left == 0,
                 qPrintable(QString("%1 seats: %2 coloured pixels left").arg(n).arg(left)));
    }
    QCOMPARE(f.Canvas->Image().devicePixelRatio(), ratio);
}

void DrawingTest::everyCoupleShowsBothColours_data() {
    QTest::addColumn<int>("seats");
    QTest::addColumn<qreal>("ratio");
    for (int n : {22, 300, 1000, 1760, 2000, 100000, 1000000})
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%d seats, scale %g", n, ratio) << n << ratio;
}

// On the seat lines of the table, each couple shows blue and red on the ring beside its
// boundary, seat b - 1 clockwise of seat b, however narrow a seat is; and DrawTable then
// leaves the ring without colour.
void DrawingTest::everyCoupleShowsBothColours() {
    QFETCH(int, seats);
    QFETCH(qreal, ratio);
    TestWindow w;
    TForm1& f = *w.form;
    UseDevicePixelRatio(f, ratio);
    f.DrawTable();
    f.DrawSeatLines(seats);
    TGameEngine::SeatCode first = TGameEngine::Man;
    // On 22 seats the couples would overlap: every fourth boundary.
    std::vector<std::int32_t> boundaries = BoundariesToPaint(seats, 24);
    if (seats == 22)
        boundaries = {0, 4, 8, 12, 16};
    for (std::int32_t b : boundaries) {
        f.PaintCouple(seats, b, first);
        ExpectCoupleShows(f.Canvas->Image(), b, seats, first);
        first = first == TGameEngine::Man ? TGameEngine::Woman : TGameEngine::Man;
    }
    f.DrawTable();
    QCOMPARE(SeatColouredPixels(f.Canvas->Image()), 0);
}

void DrawingTest::playedCouplesShowOnHugeTables_data() {
    QTest::addColumn<int>("seats");
    QTest::newRow("2,000 seats") << 2000;
    QTest::newRow("100,000 seats") << 100000;
    QTest::newRow("1,000,000 seats") << 1000000;
}

// Through the real handlers: the computer's opening couple and the couples of a few presses
// all show, and the next PLAY starts from a table without colour.
void DrawingTest::playedCouplesShowOnHugeTables() {
    QFETCH(int, seats);
    TestWindow w;
    w.Play(QString::number(seats), false);
    ExpectCoupleShows(w.form->Canvas->Image(), 0, seats, TGameEngine::Man);
    for (double turn : {0.13, 0.37, 0.61, 0.86}) {
        const std::string before = w.Seats();
        const double angle = 2 * std::numbers::pi * turn;
        w.Press(CentreX + int(TableZones::MiddleRadius * std::cos(angle)),
                CentreY - int(TableZones::MiddleRadius * std::sin(angle)));
        QCOMPARE(CouplesSeatedSince(w, before), 2); // the human's and the computer's
    }
    w.Play("2", false); // refused after DrawTable: the empty table stays
    QCOMPARE(SeatColouredPixels(w.form->Canvas->Image()), 0);
}

void DrawingTest::ringHasNoGapsOnHugeTables_data() {
    QTest::addColumn<int>("seats");
    QTest::addColumn<qreal>("ratio");
    for (int n : {1760, 100000, 10000000})
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%d seats, scale %g", n, ratio) << n << ratio;
}

// Seats narrower than a pixel: PLAY leaves no white pixel on the ring between the circles,
// and the opening couple and those of a press show on it as a blue and a red line each.
void DrawingTest::ringHasNoGapsOnHugeTables() {
    QFETCH(int, seats);
    QFETCH(qreal, ratio);
    TestWindow w;
    UseDevicePixelRatio(*w.form, ratio);
    w.Play(QString::number(seats), false);
    const QImage& image = w.form->Canvas->Image();
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(WhitePixelsInRing(image), 0);
    ExpectCoupleShows(image, 0, seats, TGameEngine::Man);

    const std::string before = w.Seats();
    w.Press(CentreX, CentreY - TableZones::MiddleRadius); // straight up
    QCOMPARE(WhitePixelsInRing(w.form->Canvas->Image()), 0);
    QCOMPARE(CouplesSeatedSince(w, before), 2); // the human's and the computer's
}

TEVALUNE_TEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
