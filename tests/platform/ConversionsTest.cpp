// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversions.h"
#include "ApplicationTitle.h"
#include "ErrorDisplay.h"
#include "Exception.h"

#include <QTest>

#include <cmath>

// Checks the conversions between text and numbers, the wording of displayed errors and the title
// taken from an executable path. A slot ending in _data fills a table, and the slot of the same
// name without that ending runs once per row, fetching the columns by name and type, so the two
// must be changed together. Expected texts of fractions are written with '.', which is swapped for
// the separator named by the environment variable EXPECTED_DECIMAL_SEPARATOR just before
// comparing. The same tables therefore serve runs under different locales, provided the variable
// matches the locale of the run.
class ConversionsTest : public QObject {
    Q_OBJECT

private:
    // Set by the test run: the separator the locale of the run must give.
    static QString Separator() { return qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR", "."); }

private slots:
    void strToIntAcceptsTheWholeNumberSyntax_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "22" << 22;
        QTest::newRow("leading spaces") << "   22" << 22;
        QTest::newRow("plus") << "+22" << 22;
        QTest::newRow("minus") << "-7" << -7;
        QTest::newRow("dollar hex") << "$16" << 22;
        QTest::newRow("0x hex") << "0x16" << 22;
        QTest::newRow("minus hex") << "-$16" << -22;
        // Hexadecimal digits give the bit pattern: $FFFFFFFF is 4294967295 unsigned, which read as
        // a signed 32-bit number is -1.
        QTest::newRow("all bits") << "$FFFFFFFF" << -1;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // 2147483648 does not fit an int, so negating that literal gives a wider type; subtracting
        // 1 from -2147483647 stays in int, the type of the column.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    }
    void strToIntAcceptsTheWholeNumberSyntax() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void strToIntRaisesTheConversionErrorWithTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc" << QString::fromUtf8("'abc' は整数ではありません");
        QTest::newRow("empty") << "" << QString::fromUtf8("'' は整数ではありません");
        QTest::newRow("fraction") << "3.5" << QString::fromUtf8("'3.5' は整数ではありません");
        // Blanks are accepted before a number but not after it, and the message quotes the blank
        // too.
        QTest::newRow("trailing space") << "22 " << QString::fromUtf8("'22 ' は整数ではありません");
        // One more than the largest int. A decimal text is refused here instead of wrapping to a
        // negative number.
        QTest::newRow("too large")
            << "2147483648" << QString::fromUtf8("'2147483648' は整数ではありません");
        QTest::newRow("full width")
            << QString::fromUtf8("２２") << QString::fromUtf8("'２２' は整数ではありません");
        // The text goes in as it stands, even when it looks like a place marker.
        QTest::newRow("place marker") << "%1%2" << QString::fromUtf8("'%1%2' は整数ではありません");
    }
    void strToIntRaisesTheConversionErrorWithTheText() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            StrToInt(text);
            // Reached when StrToInt returns normally; the macro records the failure and leaves the
            // slot.
            QFAIL("no conversion error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), message);
            // what() must carry the same text as Message(), encoded as UTF-8, so that code knowing
            // just std::exception can read it.
            QCOMPARE(QByteArray(e.what()), message.toUtf8());
        }
    }

    // Catches by the base type, so a general handler for Exception must also receive conversion
    // errors.
    void theConversionErrorIsAPlatformException() {
        bool caught = false;
        try {
            StrToInt(QStringLiteral("x"));
        } catch (const Exception&) {
            caught = true;
        }
        QVERIFY(caught);
    }

    void decimalSeparatorFollowsTheLocale() { QCOMPARE(QString(DecimalSeparator()), Separator()); }

    void floatToStrWritesTheLocaleSeparator_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text"); // '.' stands for the separator
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 22.0 << "22";
        QTest::newRow("minus half") << -0.5 << "-0.5";
        QTest::newRow("1/64") << 1.0 / 64 << "0.015625";
        QTest::newRow("2^-13") << std::ldexp(1.0, -13) << "0.0001220703125";
        // 2^-13 is 0.000122..., not below 0.0001, and stays in fixed notation; 2^-14 is
        // 0.000061... and switches to an exponent.
        QTest::newRow("2^-14") << std::ldexp(1.0, -14) << "6.103515625E-5";
        QTest::newRow("1e15") << 1e15 << "1E15";
    }
    void floatToStrWritesTheLocaleSeparator() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The fetched text is a local copy, so replacing in it leaves the table row as it was.
        QCOMPARE(FloatToStr(value), text.replace(u'.', Separator()));
    }

    void decimalToStrWritesTheLocaleSeparator() {
        // The exponent belongs to the first digit: 1.5625 x 10^-2 is 0.015625.
        QCOMPARE(DecimalToStr(false, "15625", -2), QString("0.015625").replace(u'.', Separator()));
        QCOMPARE(DecimalToStr(true, "6103515625", -5),
                 QString("-6.103515625E-5").replace(u'.', Separator()));
        QCOMPARE(DecimalToStr(false, "1", 20), QStringLiteral("1E20"));
    }

    // The rule compares the last character with '.' itself, code 0x2E. Codes up to that one leave
    // the message alone, higher ones get a full stop appended, and an empty message stays empty.
    void errorDisplayTextAddsAFullStopAfterCharactersAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("only a full stop") << "."
                                          << ".";
        QTest::newRow("exclamation") << "Computer win!!"
                                     << "Computer win!!";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        QTest::newRow("blank") << "a "
                               << "a ";
        QTest::newRow("parenthesis") << "(a)"
                                     << "(a)";
        QTest::newRow("newline") << "a\n"
                                 << "a\n";
        // '/' is 0x2F, the first code above '.', while '-' at 0x2D is the last one below it.
        QTest::newRow("slash, just above") << "a/"
                                           << "a/.";
        QTest::newRow("digit") << "22"
                               << "22.";
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("question mark") << "why?"
                                       << "why?.";
        QTest::newRow("Japanese") << QString::fromUtf8("'abc' は整数ではありません")
                                  << QString::fromUtf8("'abc' は整数ではありません.");
        QTest::newRow("full-width exclamation")
            << QString::fromUtf8("！") << QString::fromUtf8("！.");
        // The last UTF-16 unit is a low surrogate, which is above '.', and the full stop must
        // follow the whole pair.
        QTest::newRow("outside the BMP") << QString::fromUtf8("a😀") << QString::fromUtf8("a😀.");
    }
    void errorDisplayTextAddsAFullStopAfterCharactersAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorDisplayText(message), shown);
    }

    void titleFromExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/tevalune"
                                   << "Tevalune";
        // The name is cut at its first dot; cutting at the last would leave "Tevalune.bin".
        QTest::newRow("upper case, two dots") << "TEVALUNE.bin.x"
                                              << "Tevalune";
        QTest::newRow("mixed case") << "my-Game.exe"
                                    << "My-game";
        // The folder has to go before the dot is looked for, or the cut would fall inside "v1.0".
        QTest::newRow("dots in the folder") << "/opt/v1.0/game"
                                            << "Game";
        QTest::newRow("one letter") << "/bin/a"
                                    << "A";
        QTest::newRow("accented") << QString::fromUtf8("/x/éCLAIR.exe")
                                  << QString::fromUtf8("Éclair");
        // The first letter takes two UTF-16 units, so it has to be put in upper case as a pair; a
        // single surrogate has no case.
        QTest::newRow("surrogate pair") << QString::fromUtf8("𐐨AME") << QString::fromUtf8("𐐀ame");
        QTest::newRow("hidden file") << "/home/u/.game"
                                     << "";
        QTest::newRow("folder only") << "/usr/bin/"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void titleFromExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // The leading :: is needed because this slot has the same name as the function and would
        // hide it.
        QCOMPARE(::TitleFromExecutable(path), title);
    }
};

// No application object is created, so tests added here must not use widgets.
QTEST_APPLESS_MAIN(ConversionsTest)
#include "ConversionsTest.moc"
