// The table as drawn: the order of the canvas calls, and the pixels of the picture.
#include "WindowTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

// The pixel at radius r in the middle of seat s of an n-seat table.
QPoint SeatPixel(int s, int n, double r = 255) {
    const double angle = 2 * std::numbers::pi * (s + 0.5) / n;
    return QPoint(300 + int(std::lround(r * std::cos(angle))),
                  300 - int(std::lround(r * std::sin(angle))));
}

QRgb PixelAt(const TForm1& form, QPoint p) {
    return form.Canvas->Image().pixel(p) | 0xff000000u;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void playRecordsTheOpeningCouple();
    void pixelsAfterPlayAndAfterACouple();
    void refusedPlayLeavesOnlyTheEmptyTable();
    void seatLinesOfAHugeTableMatchDrawingEveryLine();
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
        const TableGeometry::TPoint a = TForm1::LinePoint(k, 230, 22);
        const TableGeometry::TPoint b = TForm1::LinePoint(k, 280, 22);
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
    QCOMPARE(PixelAt(f, QPoint(300, 300)), QRgb(clWhite)); // the inner disc
    QCOMPARE(PixelAt(f, SeatPixel(21, 22, 150)), QRgb(clWhite));
    QCOMPARE(PixelAt(f, QPoint(555, 300)), QRgb(clBlack)); // line 0 on the ring
    QVERIFY(PixelAt(f, QPoint(5, 5)) != QRgb(clWhite));    // outside the table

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
    QCOMPARE(PixelAt(f, QPoint(555, 300)), QRgb(clBlack)); // line 0
    const TableGeometry::TPoint onLine1 = TForm1::LinePoint(1, 255, 22);
    QCOMPARE(PixelAt(f, QPoint(onLine1.x, onLine1.y)), QRgb(clWhite)); // no other seat lines
}

void DrawingTest::seatLinesOfAHugeTableMatchDrawingEveryLine() {
    for (int n : {5000, 200003}) {
        TestWindow skipping, everyLine;
        skipping.form->DrawTable();
        skipping.form->DrawSeatLines(n);
        TCanvas& c = *everyLine.form->Canvas;
        everyLine.form->DrawTable();
        for (int k = 0; k < n; ++k) {
            const TableGeometry::TPoint a = TForm1::LinePoint(k, 230, n);
            const TableGeometry::TPoint b = TForm1::LinePoint(k, 280, n);
            c.MoveTo(a.x, a.y);
            c.LineTo(b.x, b.y);
        }
        QCOMPARE(skipping.form->Canvas->Image(), everyLine.form->Canvas->Image());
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

TEVALUNE_TEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
