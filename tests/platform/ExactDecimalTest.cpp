// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// glibc prints every digit of a double exactly; 800 digits after the point are more than the
// 767 significant digits any double can have.
ExactDecimal PrintfExpansion(double value) {
    // The text needs 808 characters at most: one digit, the point, 800 digits, up to five for the
    // exponent and the terminator.
    std::vector<char> text(1000);
    std::snprintf(text.data(), text.size(), "%.800e", std::fabs(value));
    const std::string printed = text.data();
    const std::size_t e = printed.find('e');
    // Skips the point at index 1: "1.5625...e-02" becomes "15625" followed by zeros.
    std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
    // For zero there is no other digit to find: npos + 1 is 0 and the whole text goes. Callers
    // therefore pass nonzero finite values.
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::strtoll(printed.c_str() + e + 1, nullptr, 10)};
}

// The sign plays no part: printf gets the absolute value, and the expansion has no sign either.
void ExpectSameExpansion(double value) {
    SCOPED_TRACE(value);
    const ExactDecimal expected = PrintfExpansion(value);
    const ExactDecimal actual = ExactDecimalExpansion(value);
    EXPECT_EQ(actual.digits, expected.digits);
    EXPECT_EQ(actual.exponent10, expected.exponent10);
}

TEST(ExactDecimal, HandComputedValues) {
    struct Case {
        double value;
        const char* digits;
        long long exponent10;
    } const cases[] = {
        {1.0, "1", 0},
        {-1.0, "1", 0},
        {0.5, "5", -1},
        {1.0 / 64, "15625", -2},
        {std::ldexp(1.0, -13), "1220703125", -4},
        {std::ldexp(1.0, -14), "6103515625", -5},
        {std::ldexp(1.0, -22), "2384185791015625", -7},
        {1e15, "1", 15},
        {123456789012345678.0, "12345678901234568", 17}, // the double is ...680
        {0.1, "1000000000000000055511151231257827021181583404541015625", -1},
        {4294967296.0, "4294967296", 9},
        {std::ldexp(1.0, 100), "1267650600228229401496703205376", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ExactDecimal exact = ExactDecimalExpansion(c.value);
        EXPECT_EQ(exact.digits, c.digits);
        EXPECT_EQ(exact.exponent10, c.exponent10);
    }
}

// 2^-1074 = 5^1074 x 10^-1074: 5^1074 has 751 digits and ends in 5, and the value is
// 4.94065645841246544...E-324.
TEST(ExactDecimal, SmallestSubnormalHasAllItsDigits) {
    const double smallest = std::ldexp(1.0, -1074);
    const ExactDecimal exact = ExactDecimalExpansion(smallest);
    EXPECT_EQ(exact.exponent10, -324);
    EXPECT_EQ(exact.digits.size(), 751u);
    EXPECT_EQ(exact.digits.substr(0, 18), "494065645841246544");
    EXPECT_EQ(exact.digits.back(), '5');
}

TEST(ExactDecimal, AgreesWithPrintfAtTheEdgesOfTheRange) {
    // Includes both sides of the border between normal and subnormal numbers, and the neighbours
    // of 1. The last literal is 2^53 + 1, which no double holds; it is stored as 9007199254740992.
    for (double value :
         {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, std::nextafter(DBL_MIN, 0.0), std::nextafter(1.0, 2.0),
          std::nextafter(1.0, 0.0), 1e22, 1e23, 1e-5, 0.0001, std::nextafter(0.0001, 0.0),
          999999999999999.5, 9007199254740993.0}) {
        ExpectSameExpansion(value);
    }
}

TEST(ExactDecimal, AgreesWithPrintfOnRandomDoubles) {
    // The fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 random(20240615);
    int checked = 0;
    while (checked < 3000) {
        // Random bits, not random numbers, spread the values over all exponents, tiny and huge
        // alike.
        const double value = std::bit_cast<double>(random());
        // Infinities and NaN have no digits, and zero would lose all of its digits in
        // PrintfExpansion. Skipped patterns are not counted, so 3000 comparisons are really made.
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        ExpectSameExpansion(value);
        ++checked;
    }
}

} // namespace
