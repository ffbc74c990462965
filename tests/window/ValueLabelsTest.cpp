// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The value labels: every value and star shows whole inside the window, the star after the
// value, the designed layout wherever the value is short enough for it; run at scale 1 and 2.
#include "ValueLabelFit.h"
#include "WindowTestSupport.h"

#include <QFontInfo>
#include <QFontMetricsF>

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

// How far the drawn text reaches from the label's left edge: its advance or its ink.
double Reach(const QLabel* label) {
    const QFontMetricsF metrics(label->font(), label);
    return std::max(metrics.horizontalAdvance(label->text()),
                    metrics.boundingRect(label->text()).right());
}

double ReachWith(const QFont& font, const QLabel* label) {
    const QFontMetricsF metrics(font, label);
    return std::max(metrics.horizontalAdvance(label->text()),
                    metrics.boundingRect(label->text()).right());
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
    QCOMPARE(p.value->toolTip(), value);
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

    const QFont font = p.value->font();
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
