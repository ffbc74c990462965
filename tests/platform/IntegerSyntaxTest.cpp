// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerSyntax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// Readable trace of a UTF-16 text: ASCII as is, anything else as \uXXXX.
std::string Printable(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // Room for the backslash, the 'u', four hexadecimal digits and the terminator, seven
            // in all; a char16_t needs no more than four digits.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return "\"" + out + "\"";
}

// The view does not own its text; the tables use string literals, which last for the whole run.
struct Accepted {
    std::u16string_view text;
    std::int32_t value;
};

// Hexadecimal digits fill the 32 bits first and a minus sign then negates the result: -$FFFFFFFF
// is -(-1) = 1, and -$80000000 wraps back to the smallest value. Leading zeros do not count
// towards the width, so $000000000000FFFFFFFF still fits.
TEST(WholeNumberSyntax, AcceptsDecimalAndHexadecimalForms) {
    const Accepted cases[] = {
        {u"0", 0},
        {u"22", 22},
        {u"0022", 22},
        {u"-0", 0},
        {u"+22", 22},
        {u"-7", -7},
        {u"  22", 22},
        {u" -7", -7},
        {u"   +3", 3},
        {u"2147483647", int32Max},
        {u"+2147483647", int32Max},
        {u"-2147483648", int32Min},
        {u"00000000002147483647", int32Max},
        {u"$16", 22},
        {u"x16", 22},
        {u"X16", 22},
        {u"0x16", 22},
        {u"0X16", 22},
        {u"$ff", 255},
        {u"$FF", 255},
        {u"0xaBcD", 0xABCD},
        {u"  $16", 22},
        {u"+$16", 22},
        {u"-$16", -22},
        {u"-0x16", -22},
        {u"+x16", 22},
        {u"$7FFFFFFF", int32Max},
        {u"$80000000", int32Min},
        {u"$FFFFFFFF", -1},
        {u"0xfffffffe", -2},
        {u"$000000000000FFFFFFFF", -1},
        {u"-$1", -1},
        {u"-$FFFFFFFF", 1},
        {u"-$80000000", int32Min},
        {u"-$7FFFFFFF", -int32Max},
        {u"$0", 0},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        const std::optional<std::int32_t> parsed = ParseWholeNumber(c.text);
        // Leaves the test at a refused text, because the next line would otherwise read an empty
        // optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.value);
    }
}

// Covers texts without digits, blanks anywhere but in front, doubled signs and prefixes, and
// values too large. Decimal numbers must fit the signed range, so 4294967296 and even 2147483648
// fail, while hexadecimal ones fail from the ninth significant digit on. A tab or newline does not
// count as a leading blank.
TEST(WholeNumberSyntax, RefusesEverythingElse) {
    const std::u16string_view refused[] = {
        u"",
        u" ",
        u"    ",
        u"+",
        u"-",
        u"$",
        u"x",
        u"X",
        u"0x",
        u"0X",
        u"-$",
        u"+0x",
        u"3.5",
        u"22 ",
        u" 22 ",
        u"$16 ",
        u"1e3",
        u"12a",
        u"1 2",
        u"--1",
        u"+-1",
        u"-+1",
        u"- 1",
        u"+ 1",
        u"$ 1",
        u"$-1",
        u"0x-1",
        u"$$1",
        u"0x0x1",
        u"00x1",
        u"x0x1",
        u"$g",
        u"0xG",
        u"0b101",
        u"#16",
        u"h16",
        u"16h",
        u"2147483648",
        u"+2147483648",
        u"-2147483649",
        u"4294967296",
        u"99999999999999999999",
        u"$100000000",
        u"0x1FFFFFFFF",
        u"-$100000000",
        u"\t22",
        u"22\t",
        u"\n22",
        u"\u00A022",     // no-break space is not a blank here
        u"\u300022",     // nor the ideographic space
        u"\uFF12\uFF12", // full-width digits
        u"\u0662\u0662", // Arabic-Indic digits
        u"$\uFF11",      // full-width hex digit
        u"\uFF0B22",     // full-width plus
        u"\u221222",     // minus sign
    };
    for (std::u16string_view text : refused) {
        SCOPED_TRACE(Printable(text));
        EXPECT_FALSE(ParseWholeNumber(text).has_value());
    }
}

// Every 32-bit value written in decimal and in hexadecimal comes back, around the limits and
// across the whole range.
TEST(WholeNumberSyntax, RoundTripsDecimalAndHexTexts) {
    std::vector<std::int64_t> values = {int32Min, int32Min + 1, -65536,       -1,      0,
                                        1,        65535,        int32Max - 1, int32Max};
    // The step is 104414813, which gives 42 values over the whole range. The 64-bit counter can
    // pass int32Max and end the loop; a 32-bit one would overflow.
    for (std::int64_t v = int32Min; v <= int32Max; v += 104729LL * 997) {
        values.push_back(v);
    }
    for (std::int64_t v : values) {
        const std::string decimal = std::to_string(v);
        // Widens character by character, which is correct because the text is plain ASCII.
        const std::u16string decimalText(decimal.begin(), decimal.end());
        char hex[16];
        // The cast to unsigned yields the bit pattern of negative values: -1 is written as
        // $FFFFFFFF and -65536 as $FFFF0000. The parser must turn these back into the negative
        // number.
        std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(static_cast<std::uint32_t>(v)));
        const std::string hexString = hex;
        const std::u16string hexText(hexString.begin(), hexString.end());
        SCOPED_TRACE(decimal + " " + hexString);
        // Comparing optionals makes a refused text an ordinary failure, with no empty value to
        // read, and the loop goes on.
        EXPECT_EQ(ParseWholeNumber(decimalText), std::optional<std::int32_t>(v));
        EXPECT_EQ(ParseWholeNumber(hexText), std::optional<std::int32_t>(v));
    }
}

} // namespace
