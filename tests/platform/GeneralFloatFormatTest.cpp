// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralFloatFormat.h"
#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Anything beyond ASCII turns into '?', so an unexpected character makes the comparison fail
// instead of being cut down to some plausible byte.
std::string Ascii(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

// The default separator is '.', which also lets strtod read the text back further down.
std::string Format(double value, char16_t separator = u'.') {
    return Ascii(FormatGeneralFloat(value, separator));
}

struct Shown {
    double value;
    const char* text;
};

// At most fifteen significant digits are shown, with trailing zeros dropped: 2/3 ends in a rounded
// 7, and 0.1 does not reveal its binary tail. Negative zero loses its sign.
TEST(GeneralFloatFormat, ShowsValuesAsTheGameDoes) {
    const Shown cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {1.0 / 64, "0.015625"},
        {-1.0 / 64, "-0.015625"},
        {100.0, "100"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456.789, "123456.789"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(c.value), c.text);
    }
}

// Fixed notation from 0.0001 up to fifteen digits before the separator, judged on the value
// after rounding to fifteen digits.
TEST(GeneralFloatFormat, SwitchesToScientificOutsideTheFixedRange) {
    // Trailing zeros go after rounding, in scientific notation too: 1e15 + 2 has sixteen digits,
    // rounds to 1.00000000000000 and is shown as 1E15. DBL_MIN, 2.22507385850720138...E-308, ends
    // up with fourteen digits for the same reason.
    const Shown cases[] = {
        {std::ldexp(1.0, -13), "0.0001220703125"},
        {std::ldexp(1.0, -14), "6.103515625E-5"},
        {-std::ldexp(1.0, -14), "-6.103515625E-5"},
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {std::nextafter(0.0001, 0.0), "0.0001"}, // 9.99999999999999991...E-5 rounds up
        {9.99999999999999e-5, "9.99999999999999E-5"},
        {1e-5, "1E-5"},
        {1.5e-5, "1.5E-5"},
        {-1.5e-10, "-1.5E-10"},
        {1e-100, "1E-100"},
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {99999999999999.9, "99999999999999.9"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {-1e15, "-1E15"},
        {999999999999999.5, "1E15"}, // rounds up across the boundary
        {1e15 + 2, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e100, "1E100"},
        {DBL_MAX, "1.79769313486232E308"},
        {DBL_MIN, "2.2250738585072E-308"},
        {DBL_TRUE_MIN, "4.94065645841247E-324"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(c.value), c.text);
    }
}

// Ties at the fifteenth digit go away from zero, decided on the exact value of the double.
TEST(GeneralFloatFormat, RoundsTiesAwayFromZero) {
    // 100000000000000.5 tells the rules apart: rounding ties to even would keep ...000, away from
    // zero gives ...001. The same goes for 2^-22, where the digit before the tie is an even 2.
    const Shown cases[] = {
        {std::ldexp(1.0, -22), "2.38418579101563E-7"}, // exactly 2.384185791015625E-7
        {-std::ldexp(1.0, -22), "-2.38418579101563E-7"},
        {100000000000000.5, "100000000000001"},
        {-100000000000000.5, "-100000000000001"},
        {100000000000001.5, "100000000000002"},
        // Stored as 2.327628295998044993808...: sixteen printed digits would suggest a tie
        // (2.327628295998045), the exact value rounds down.
        {2.327628295998045, "2.32762829599804"},
        {-2.327628295998045, "-2.32762829599804"},
        // 2^-23 = 1.1920928955078125E-7 and 2^-24 = 5.9604644775390625E-8: no ties.
        {std::ldexp(1.0, -23), "1.19209289550781E-7"},
        {std::ldexp(1.0, -24), "5.96046447753906E-8"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(c.value), c.text);
    }
}

TEST(GeneralFloatFormat, WritesTheGivenSeparator) {
    EXPECT_EQ(Format(0.5, u','), "0,5");
    EXPECT_EQ(Format(-1.0 / 64, u','), "-0,015625");
    EXPECT_EQ(Format(std::ldexp(1.0, -14), u','), "6,103515625E-5");
    // No digits follow the first one, so no separator is written, whichever is given.
    EXPECT_EQ(Format(1e15, u','), "1E15");
    EXPECT_EQ(Format(22.0, u','), "22");
    // Compared as UTF-16, because Ascii would turn this separator into '?'.
    EXPECT_EQ(FormatGeneralFloat(1.5, u'\u066B'), u"1\u066B5");
}

TEST(GeneralFloatFormat, NamesInfinitiesAndNaN) {
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity()), "-INF");
    // NaN gets no sign, unlike negative infinity.
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// The significant digits of a formatted text, without sign, separator, exponent or
// leading and trailing zeros.
std::string SignificantDigits(const std::string& text) {
    std::string digits;
    // Without an 'E', find gives npos and substr takes the whole text. Stopping at the 'E' keeps
    // the digits of the exponent out.
    for (char c : text.substr(0, text.find('E'))) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    // "0.00012" has become "000012" and leaves "12"; the next step reduces "100" to "1".
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Any decimal of fifteen significant digits survives the trip to a double (normal range), so
// the text shown for that double must name exactly those digits and read back as the double.
TEST(GeneralFloatFormat, FifteenDigitDecimalsComeBackUnchanged) {
    std::mt19937_64 random(7);
    // Both limits have fifteen digits, so the first digit is not zero and the point can go right
    // after it.
    std::uniform_int_distribution<long long> mantissa(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::uniform_int_distribution<int> trailingZeros(0, 14);
    for (int i = 0; i < 20000; ++i) {
        long long m = mantissa(random);
        long long scale = 1;
        for (int z = trailingZeros(random); z > 0; --z) {
            scale *= 10;
        }
        // Integer division clears the last digits: with a scale of 1000, 123456789012345 becomes
        // 123456789012000. This tests short decimals too, while the number keeps its fifteen
        // places.
        m = m / scale * scale;
        // A quarter of the values use the wide range of exponents. The remainder by 20 keeps the
        // others between -19 and 19, close to where the notation changes.
        const int e = i % 4 == 0 ? exponent(random) : exponent(random) % 20;
        std::string decimal = std::to_string(m);
        // With m = 123456789012345 and e = 2 this builds "1.23456789012345e2".
        decimal.insert(1, ".");
        decimal += "e" + std::to_string(e);
        const double value = (i % 2 ? -1 : 1) * std::strtod(decimal.c_str(), nullptr);

        const std::string text = Format(value);
        SCOPED_TRACE(decimal + " -> " + text);
        std::string expectedDigits = std::to_string(m);
        expectedDigits.erase(expectedDigits.find_last_not_of('0') + 1);
        EXPECT_EQ(SignificantDigits(text), expectedDigits);
        // An exact comparison is right here: the text names the same decimal number as the one the
        // value was read from.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
        // Fifteen digits need no rounding that could raise the exponent, so e alone decides the
        // notation.
        EXPECT_EQ(text.find('E') != std::string::npos, e < -4 || e > 14);
        EXPECT_EQ(text.front() == '-', value < 0);
        const std::size_t point = text.find('.');
        if (point != std::string::npos) {
            // The fraction ends at the 'E' or, where find gives npos, at the end of the text.
            const std::size_t end = std::min(text.find('E'), text.size());
            EXPECT_NE(text[end - 1], '0') << "trailing zero after the separator";
            EXPECT_LT(point + 1, end) << "separator without digits after it";
        }
    }
}

// The value is the digits with a point after the first one, times ten to exponent10, so "22" with
// 3 is 2.2 x 1000 = 2200. The digits need not be tidy: leading zeros, trailing zeros and an empty
// text, which counts as zero, are accepted.
TEST(GeneralFloatDecimal, LaysOutGivenDigits) {
    struct Case {
        bool negative;
        const char* digits;
        long long exponent10;
        const char* text;
    } const cases[] = {
        {false, "15625", -2, "0.015625"},
        {true, "5", -1, "-0.5"},
        {false, "1", 0, "1"},
        {false, "22", 1, "22"},
        {false, "22", 3, "2200"},
        {false, "1", 14, "100000000000000"},
        {false, "1", 15, "1E15"},
        {false, "1220703125", -4, "0.0001220703125"},
        {false, "6103515625", -5, "6.103515625E-5"},
        {true, "6103515625", -5, "-6.103515625E-5"},
        {false, "1", -5, "1E-5"},
        {false, "1", 1000000, "1E1000000"},
        {false, "1", -1000000, "1E-1000000"},
        {false, "2500", -1, "0.25"}, // trailing zeros dropped
        {false, "05", 0, "0.5"},     // a leading zero shifts the value
        {false, "0001", 2, "0.1"},
        {false, "0", 7, "0"},
        {true, "000", -3, "0"},
        {false, "", 0, "0"},
        {false, "2384185791015625", -7, "2.38418579101563E-7"},
        {false, "9999999999999995", 14, "1E15"},
        {false, "9999999999999994", 14, "999999999999999"},
        {false, "99999999999999949999", 14, "999999999999999"},
        {false, "1234567890123456789", 2, "123.456789012346"},
        {true, "100000000000000500", 0, "-1.00000000000001"},
    };
    // Among the rows, "99999999999999949999" guards against rounding twice: the sixteenth digit is
    // 4, so the number goes down, but rounding 49999 to 50000 first would push it up to 1E15.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " e" + std::to_string(c.exponent10));
        EXPECT_EQ(Ascii(FormatGeneralDecimal(c.negative, c.digits, c.exponent10, u'.')), c.text);
    }
}

TEST(GeneralFloatDecimal, RefusesMalformedInput) {
    EXPECT_THROW(FormatGeneralDecimal(false, "1a", 0, u'.'), std::invalid_argument);
    // The sign is passed as the separate flag, so a '-' among the digits is malformed.
    EXPECT_THROW(FormatGeneralDecimal(false, "-1", 0, u'.'), std::invalid_argument);
    // Exponents at the ends of long long are refused with their own exception type, whereas a
    // million either way is formatted in the table above.
    EXPECT_THROW(FormatGeneralDecimal(false, "1", std::numeric_limits<long long>::max(), u'.'),
                 std::out_of_range);
    EXPECT_THROW(FormatGeneralDecimal(false, "1", std::numeric_limits<long long>::min(), u'.'),
                 std::out_of_range);
}

// Digits printed exactly by printf, passed as a decimal, give the text of the double itself.
TEST(GeneralFloatDecimal, AgreesWithTheDoubleFormatOnPrintfDigits) {
    std::mt19937_64 random(99);
    for (int i = 0; i < 2000; ++i) {
        const double value = std::bit_cast<double>(random());
        // Skipped patterns use up a turn here, so slightly fewer than 2000 values may be compared.
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        std::vector<char> printed(1000);
        // The digits must be exact, not rounded by printf, since a second rounding to fifteen
        // digits could then differ from rounding the double once.
        std::snprintf(printed.data(), printed.size(), "%.800e", std::fabs(value));
        const std::string text = printed.data();
        const std::size_t e = text.find('e');
        // The trailing zeros stay in, which also tests that the formatter copes with hundreds of
        // them.
        const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        const long long exponent10 = std::strtoll(text.c_str() + e + 1, nullptr, 10);
        SCOPED_TRACE(text.substr(0, 30));
        // printf was given the absolute value, so the sign has to be taken from the double itself.
        EXPECT_EQ(FormatGeneralDecimal(std::signbit(value), digits, exponent10, u'.'),
                  FormatGeneralFloat(value, u'.'));
    }
}

} // namespace
