// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The value labels: every value and star shows whole inside the window, the star after the
// value, the designed layout wherever the value is short enough for it, and a tooltip only
// over a value not shown whole at the designed size; run at scale 1 and 2.
#include "ValueLabelFit.h"
#include "WindowTestSupport.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int clientWidth = 742; // the designed client area; the panel starts at x = 600

struct Pair {
    QLabel* value;
    QLabel* star;
    QPoint valueAt; // designed places on the panel
    QPoint starAt;
};

Pair PairOf(TForm1& form, bool computerRow) {
    if (computerRow)
        return {form.Label17, form.Label18, QPoint(16, 388), QPoint(66, 388)};
    return {form.Label19, form.Label20, QPoint(16, 419), QPoint(67, 419)};
}

// The label's text drawn in the given font on a stand-in far wider than the window, so
// that nothing of it is cut: how far its ink reaches from the left edge, in logical pixels,
// read from the pixels where it differs from the stand-in drawn without a text.
double InkReach(const QLabel* label, const QFont& font) {
    const auto draw = [&](const QString& text) {
        QLabel standIn;
        standIn.setFont(font);
        standIn.setPalette(label->palette());
        standIn.setTextFormat(label->textFormat());
        standIn.setAlignment(label->alignment());
        standIn.setMargin(label->margin());
        standIn.setIndent(label->indent());
        standIn.setContentsMargins(label->contentsMargins());
        standIn.setText(text);
        standIn.resize(4 * clientWidth, label->height());
        return standIn.grab().toImage();
    };
    const QImage blank = draw(QString());
    const QImage drawn = draw(label->text());
    for (int x = drawn.width() - 1; x >= 0; --x)
        for (int y = 0; y < drawn.height(); ++y)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                return (x + 1) / drawn.devicePixelRatio();
    return 0;
}

// How far the label's text reaches from its left edge in the given font: to the end of the
// ink it draws, or as far as Qt measures the text, by its advance and by its box, where that
// is further.
double ReachWith(const QFont& font, const QLabel* label) {
    const QFontMetricsF metrics(font, label);
    return std::max({InkReach(label, font), metrics.horizontalAdvance(label->text()),
                     metrics.boundingRect(label->text()).right()});
}

double Reach(const QLabel* label) {
    return ReachWith(label->font(), label);
}

// Qt leaves a font's stretch at 0 until it is set; that is the unstretched width.
int StretchOf(const QFont& font) {
    return font.stretch() == 0 ? int(QFont::Unstretched) : font.stretch();
}

int LeftInForm(const QLabel* label) {
    return label->mapTo(label->window(), QPoint(0, 0)).x();
}

// What every shown pair must satisfy; fitsDesigned says whether the value, at the designed
// font, ends before the designed place of its star.
void CheckPair(const Pair& p, const QString& value, const QString& star, bool fitsDesigned) {
    QCOMPARE(p.value->text(), value);
    QCOMPARE(p.star->text(), star);
    // Each accessible name ends with the whole text, after the words that say what it is.
    QCOMPARE(p.value->accessibleName().section(u' ', 1), value);
    QCOMPARE(p.star->accessibleName().section(u' ', 1), star);

    // The value keeps its designed place, height and family.
    QCOMPARE(p.value->pos(), p.valueAt);
    QCOMPARE(p.value->height(), 25);
    QCOMPARE(p.star->y(), p.starAt.y());
    QCOMPARE(p.star->height(), 25);
    QCOMPARE(QFontInfo(p.value->font()).family(), QFontInfo(p.star->font()).family());
    QCOMPARE(p.star->font().pixelSize(), 21);

    // Whole inside its own label, and inside the client area.
    QVERIFY2(
        p.value->width() >= std::ceil(Reach(p.value)),
        qPrintable(QString("label %1 wide, text %2").arg(p.value->width()).arg(Reach(p.value))));
    QVERIFY2(LeftInForm(p.value) + Reach(p.value) <= clientWidth,
             qPrintable(QString("value reaches %1").arg(LeftInForm(p.value) + Reach(p.value))));
    QVERIFY2(LeftInForm(p.star) + Reach(p.star) <= clientWidth,
             qPrintable(QString("star reaches %1").arg(LeftInForm(p.star) + Reach(p.star))));
    QVERIFY(p.star->width() >= std::ceil(Reach(p.star)));

    // Value and star never overlap: the star starts where the value's text has ended.
    if (!value.isEmpty() && !star.isEmpty()) {
        QVERIFY(!p.value->geometry().intersects(p.star->geometry()));
        QVERIFY(p.value->x() + Reach(p.value) <= p.star->x());
    }

    // A tooltip only over a value written smaller or narrower than designed.
    const QFont font = p.value->font();
    const bool shrunk = font.pixelSize() < 21 || StretchOf(font) < int(QFont::Unstretched);
    QCOMPARE(p.value->toolTip(), shrunk ? value : QString());
    if (fitsDesigned) {
        QCOMPARE(font.pixelSize(), 21);
        QCOMPARE(StretchOf(font), int(QFont::Unstretched));
        QCOMPARE(p.star->pos(), p.starAt);
        return;
    }
    QCOMPARE(p.star->x(), p.value->x() + p.value->width()); // right behind the value

    // Readable: no smaller than 10 pixels (the rules are written at 11) and condensed by 30 %
    // at most, with Tahoma; a wider fallback font may need 8 pixels.
    const bool tahoma = QFontInfo(font).family() == QStringLiteral("Tahoma");
    QVERIFY2(font.pixelSize() >= (tahoma ? 10 : 8), qPrintable(QString::number(font.pixelSize())));
    QVERIFY(StretchOf(font) >= 70);
    if (StretchOf(font) < int(QFont::Unstretched))
        QVERIFY(font.pixelSize() <= 11); // condensed only once it is as small as the rules

    // Shrunk just enough: one step larger would pass the client area's edge.
    if (font.pixelSize() < 21) {
        QFont larger = font;
        if (StretchOf(font) < int(QFont::Unstretched) && font.pixelSize() == 11)
            larger.setStretch(StretchOf(font) + 1);
        else
            larger.setPixelSize(font.pixelSize() + 1);
        const double starWidth = star.isEmpty() ? 0.0 : std::ceil(Reach(p.star));
        QVERIFY2(
            LeftInForm(p.value) + std::ceil(ReachWith(larger, p.value)) + starWidth > clientWidth,
            qPrintable(
                QString("%1 px at %2 % would fit").arg(larger.pixelSize()).arg(larger.stretch())));
    }
}

} // namespace

class ValueLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void valueTexts_data();
    void valueTexts();
    void shownByTheGame_data();
    void shownByTheGame();
    void tooltipOnlyOverAValueNotShownWhole_data();
    void tooltipOnlyOverAValueNotShownWhole();
    void playRestoresTheDesignedLayout();
    void startCaptions();
};

// The scale is the one the registration asks for, so the scale-2 run does test at scale 2.
void ValueLabelsTest::initTestCase() {
    TestWindow w;
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(w.form->devicePixelRatioF(), scale);
}

void ValueLabelsTest::valueTexts_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("star");
    QTest::addColumn<bool>("fitsDesigned");
    QTest::addColumn<bool>("computerRow");
    struct Row {
        const char* name;
        const char* value;
        const char* star;
        bool fitsDesigned;
    } const rows[] = {
        {"zero", "0", "", true},
        {"one", "1", "", true},
        {"minus one half", "-0.5", "", true},
        {"minus one half, star", "-0.5", "*", true},
        {"1/8", "0.125", "", false},
        {"1/8, star", "0.125", "*", false},
        {"2^-9", "0.001953125", "", false},
        {"2^-9, star", "0.001953125", "*", false},
        {"2^-14", "6.103515625E-5", "", false},
        {"2^-14, star", "6.103515625E-5", "*", false},
        {"2^-22 rounded", "2.38418579101563E-7", "*", false},
        {"1000 seats", "-1.14298739128227E-100", "", false},
        {"1000 seats, star", "-1.14298739128227E-100", "*", false},
        // 15 digits, a minus sign and a nine-digit exponent, from runs of up to 2^31 seats
        {"longest", "-9.99999999999999E-999999999", "*", false},
        {"longest fixed", "-0.000123456789012345", "*", false},
        {"largest sum", "-357913941.499998", "*", false},
        {"empty", "", "", true},
    };
    for (bool computerRow : {true, false})
        for (const Row& r : rows)
            QTest::addRow("%s, %s", r.name, computerRow ? "computer" : "human")
                << QString(r.value) << QString(r.star) << r.fitsDesigned << computerRow;
}

void ValueLabelsTest::valueTexts() {
    QFETCH(QString, value);
    QFETCH(QString, star);
    QFETCH(bool, fitsDesigned);
    QFETCH(bool, computerRow);
    TestWindow w;
    const Pair p = PairOf(*w.form, computerRow);
    // After a long value, so that the layout must come back for a short one.
    ShowValueTexts(p.value, p.star, QStringLiteral("-9.99999999999999E-999999999"), "*");
    ShowValueTexts(p.value, p.star, value, star);
    CheckPair(p, value, star, fitsDesigned);
}

// Values the game itself shows, through PLAY and the press handler.
void ValueLabelsTest::shownByTheGame_data() {
    QTest::addColumn<QString>("seats");
    QTest::addColumn<bool>("humanFirst");
    QTest::addColumn<QString>("value"); // Label17, after the computer's opening
    QTest::addColumn<QString>("star");
    QTest::newRow("22") << "22" << false << "0.015625"
                        << "";
    QTest::newRow("31") << "31" << false << "0.001953125"
                        << "";
    QTest::newRow("46") << "46" << false << "6.103515625E-5"
                        << "";
    QTest::newRow("1000") << "1000" << false << "1.14298739128227E-100"
                          << "";
}

void ValueLabelsTest::shownByTheGame() {
    QFETCH(QString, seats);
    QFETCH(bool, humanFirst);
    QFETCH(QString, value);
    QFETCH(QString, star);
    TestWindow w;
    w.Play(seats, humanFirst);
    // The star label keeps the designed 21-pixel font whatever the value needs.
    const QFontMetricsF designed(w.form->Label18->font(), w.form->Label17);
    CheckPair(PairOf(*w.form, true), value, star, 16 + designed.horizontalAdvance(value) <= 66);
}

// Over a value in full view a tooltip would only hide the other row's digits: it shows only
// where the value had to be written smaller or narrower, or passes the edge all the same.
void ValueLabelsTest::tooltipOnlyOverAValueNotShownWhole_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("star");
    QTest::addColumn<bool>("tooltip");
    QTest::addColumn<bool>("passesTheEdge");
    const QString longest = QStringLiteral("-9.99999999999999E-999999999");
    QTest::newRow("a short value") << QString("0") << QString("*") << false << false;
    QTest::newRow("past its star's place, whole at the designed size")
        << QString("0.125") << QString("*") << false << false;
    QTest::newRow("written smaller") << longest << QString("*") << true << false;
    QTest::newRow("too long even at the smallest size")
        << longest + " " + longest << QString() << true << true;
}

void ValueLabelsTest::tooltipOnlyOverAValueNotShownWhole() {
    QFETCH(QString, value);
    QFETCH(QString, star);
    QFETCH(bool, tooltip);
    QFETCH(bool, passesTheEdge);
    TestWindow w;
    for (bool computerRow : {true, false}) {
        const Pair p = PairOf(*w.form, computerRow);
        ShowValueTexts(p.value, p.star, value, star);
        QCOMPARE(p.value->toolTip(), tooltip ? value : QString());
        QCOMPARE(p.value->font().pixelSize() < 21, tooltip);
        QCOMPARE(LeftInForm(p.value) + InkReach(p.value, p.value->font()) > clientWidth,
                 passesTheEdge);
        // And back to no tooltip for a short value.
        ShowValueTexts(p.value, p.star, "0", "*");
        QCOMPARE(p.value->toolTip(), QString());
    }
}

void ValueLabelsTest::playRestoresTheDesignedLayout() {
    TestWindow w;
    w.Play("46", false);
    QVERIFY(w.form->Label17->font().pixelSize() < 21);
    w.Play("22", true);
    for (bool computerRow : {true, false})
        CheckPair(PairOf(*w.form, computerRow), "", "", true);
}

void ValueLabelsTest::startCaptions() {
    TestWindow w;
    for (bool computerRow : {true, false})
        CheckPair(PairOf(*w.form, computerRow), "\"  \"", "\"  \"", true);
}

TEVALUNE_TEST_MAIN(ValueLabelsTest)
#include "ValueLabelsTest.moc"
