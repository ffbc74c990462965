// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactValue.h"
#include "Decimal.h"
#include "ExactBinary.h"
#include "ExactSum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Terms = std::vector<DyadicTerm>;

// Holds sums of signed powers of two to exact arithmetic. A term {k, s} stands for s * 2^-k, so a
// larger exponent is a smaller number. Each test turns a list of terms into a value through a
// reusable sum (add the terms, then finish), then asks it for its sign, nearest double or decimal
// digits. The answers are compared with hand-worked results and, where the full expansion stays
// affordable, with an independent oracle that adds the same terms one by one. Random tests draw
// from fixed seeds, so a failing round can be run again.
constexpr DyadicTerm Plus(std::int32_t k) {
    return {k, +1};
}
constexpr DyadicTerm Minus(std::int32_t k) {
    return {k, -1};
}

// Concatenation is addition here: the joined list sums to a + b. The first list is taken by value,
// so the caller's own terms stay as they were.
Terms Joined(Terms a, const Terms& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Model::ExactBinary;
using Model::IsNearestDouble;

ExactBinary OracleOf(const Terms& terms) {
    ExactBinary exact;
    for (const DyadicTerm& t : terms) {
        // The exponent is negated because a term counts powers of one half, while PowerOfTwo takes
        // the power of two itself: {3, -1} becomes -(2^-3).
        exact += ExactBinary::PowerOfTwo(-t.exponent, t.sign);
    }
    return exact;
}

// The oracle is expanded to its full decimal form and rounded once to n digits, so no earlier
// rounding can turn a near tie into a tie. The sign is read from the exact sum, not from the
// expected text.
void ExpectDecimalMatchesExact(const ExactValue& value, const ExactBinary& exact, int n) {
    const Model::DecimalText expected =
        Model::Rounded(Model::ExactDecimal(exact), std::size_t(n), Model::Ties::ToEven);
    const DecimalDigits actual = value.Decimal(n);
    EXPECT_EQ(actual.negative, exact.Sign() < 0);
    EXPECT_EQ(actual.digits, expected.digits) << n << " digits";
    EXPECT_EQ(actual.exponent10, expected.exponent10) << n << " digits";
}

class ExactValueTest : public ::testing::Test {
protected:
    // One sum for every value of a test, so each Reset must leave nothing behind.
    ExactValue Build(const Terms& terms) {
        // The fixture's sum still holds the terms of the previous Build, so it must be emptied
        // before the first Add; otherwise a later case would include the earlier ones.
        sum_.Reset();
        for (const DyadicTerm& t : terms) {
            sum_.Add(t);
        }
        ExactValue value;
        sum_.Finish(value);
        return value;
    }

    ExactSum sum_;
    // Runs before each test body, so the reservation is in place before the first Build adds
    // anything.
    ExactValueTest() { sum_.Reserve(64); }
};

// The sign is that of the exact sum, not of the rounded double: 2^-1075 has sign 1 although its
// nearest double is 0. isDouble is true only where rounding loses nothing, so 1 + 2^-60 has
// nearest 1.0 and isDouble false.
struct DoubleCase {
    const char* name;
    Terms terms;
    int sign;
    double nearest;
    bool isDouble;
};

TEST_F(ExactValueTest, HandPickedSumsGiveExactSignAndNearestDouble) {
    // The least subnormal, 2^-1074. Doubles below the smallest normal, 2^-1022, are whole
    // multiples of it, so the ties down there fall at odd multiples of 2^-1075.
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Doubles just above 1 are 2^-52 apart, so 1 + 2^-53 is a tie and goes to the even 1.0. With
    // 2^-52 added, the sum 1 + 3 * 2^-53 lies halfway between 1 + 2^-52 (odd) and 1 + 2^-51
    // (even), and goes up. A further 2^-200 of either sign breaks a tie, so terms far below the
    // last kept bit still have to count.
    const std::vector<DoubleCase> cases = {
        {"nothing", {}, 0, 0.0, true},
        {"one", {Plus(0)}, 1, 1.0, true},
        {"one minus one", {Plus(0), Minus(0)}, 0, 0.0, true},
        {"halves make a whole", {Plus(1), Plus(1), Minus(0)}, 0, 0.0, true},
        {"carry into a borrow", {Minus(0), Plus(1), Plus(2), Plus(2)}, 0, 0.0, true},
        {"five ones", {Plus(0), Plus(0), Plus(0), Plus(0), Plus(0)}, 1, 5.0, true},
        {"minus three and a half", {Minus(0), Minus(0), Minus(0), Minus(1)}, -1, -3.5, true},
        {"one and a far half", {Plus(0), Plus(60)}, 1, 1.0, false},
        {"one less a far bit", {Plus(0), Minus(60)}, 1, 1.0, false},
        {"a lone far bit", {Minus(60)}, -1, -std::ldexp(1.0, -60), true},
        {"tie below one goes to even", {Plus(0), Plus(53)}, 1, 1.0, false},
        {"tie above an odd last bit goes up",
         {Plus(0), Plus(52), Plus(53)},
         1,
         1.0 + std::ldexp(1.0, -51),
         false},
        {"just above a tie", {Plus(0), Plus(53), Plus(200)}, 1, 1.0 + std::ldexp(1.0, -52), false},
        {"just below a tie", {Plus(0), Plus(53), Minus(200)}, 1, 1.0, false},
        {"least subnormal", {Plus(1074)}, 1, tiny, true},
        {"half the least subnormal is a tie to zero", {Plus(1075)}, 1, 0.0, false},
        {"negative half subnormal keeps its sign", {Minus(1075)}, -1, -0.0, false},
        {"above half the least subnormal", {Plus(1075), Plus(1100)}, 1, tiny, false},
        {"three quarters of it", {Plus(1075), Plus(1076)}, 1, tiny, false},
        {"one and a half subnormals to even", {Plus(1074), Plus(1075)}, 1, 2 * tiny, false},
        {"two and a half subnormals to even", {Plus(1073), Plus(1075)}, 1, 2 * tiny, false},
        {"far below every double", {Minus(3000), Plus(3001), Plus(3001)}, 0, 0.0, true},
        {"smallest normal and half a subnormal",
         {Plus(1022), Plus(1075)},
         1,
         std::ldexp(1.0, -1022),
         false},
        {"smallest normal, a subnormal and a half",
         {Plus(1022), Plus(1074), Plus(1075)},
         1,
         std::ldexp(1.0, -1022) + 2 * tiny,
         false},
        {"fifty-three bits exactly", {Plus(0), Plus(52)}, 1, 1.0 + std::ldexp(1.0, -52), true},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactValue value = Build(c.terms);
        EXPECT_EQ(value.Sign(), c.sign);
        EXPECT_EQ(value.IsZero(), c.sign == 0);
        const double r = value.ToDouble();
        EXPECT_EQ(r, c.nearest);
        // 0.0 == -0.0 holds, so the comparison above can't tell the zeros apart. A negative sum
        // that rounds to zero must give -0.0, and one that cancels exactly must give +0.0.
        EXPECT_EQ(std::signbit(r), std::signbit(c.nearest));
        EXPECT_EQ(value.IsDouble(), c.isDouble);
        // Since r was just compared with the table, this also checks the hand-written nearest
        // value against the oracle.
        EXPECT_TRUE(IsNearestDouble(OracleOf(c.terms), r)) << r;
    }
}

// The expected sign is that of value + extra, not of either part alone.
struct SignWithCase {
    const char* name;
    Terms value;
    Terms extra;
    int sign;
};

TEST_F(ExactValueTest, ExtraTermsChangeTheSignExactly) {
    // For example 2^-3 - 2^-10 less 1/16, 1/32 and 1/64 is 8/64 - 7/64 - 1/1024 = 15/1024, so the
    // sign is 1. In the borrow cases 2^-2 - 2^-40 - 2 * 2^-3 leaves -2^-40: adding 2^-40 gives
    // zero, while adding 2^-41 leaves -2^-41.
    const std::vector<SignWithCase> cases = {
        {"two sixteenths cancel an eighth", {Plus(3)}, {Minus(4), Minus(4)}, 0},
        {"and a little more tips it", {Plus(3)}, {Minus(4), Minus(4), Minus(5)}, -1},
        {"seven sixty-fourths under an eighth",
         {Plus(3), Minus(10)},
         {Minus(4), Minus(5), Minus(6)},
         1},
        {"zero plus cancelling terms", {}, {Plus(5), Minus(5)}, 0},
        {"zero plus a half and two quarters", {}, {Plus(5), Minus(6), Minus(6)}, 0},
        {"zero plus a smaller positive", {}, {Minus(5), Plus(6)}, -1},
        {"one and a far bit less one", {Plus(0), Plus(60)}, {Minus(0)}, 1},
        {"and less the far bit", {Plus(0), Plus(60)}, {Minus(0), Minus(60)}, 0},
        {"one less a far bit, less one", {Plus(0), Minus(60)}, {Minus(0)}, -1},
        {"two far halves fill the gap", {Plus(0), Minus(60)}, {Minus(0), Plus(61), Plus(61)}, 0},
        {"terms far below do not matter", {Minus(100)}, {Plus(0), Minus(0), Plus(400)}, -1},
        {"five less three",
         {Plus(0), Plus(0), Plus(0), Plus(0), Plus(0)},
         {Minus(0), Minus(0), Minus(0)},
         1},
        {"borrow through a long row of ones",
         {Plus(2), Minus(40)}, // 0.00111...1 in binary, 37 ones
         {Minus(3), Minus(3), Plus(40)},
         0},
        {"the same a bit lower", {Plus(2), Minus(40)}, {Minus(3), Minus(3), Plus(41)}, -1},
        {"only extra terms of one exponent", {Plus(7)}, {Minus(7), Minus(7), Plus(7)}, 0},
    };
    for (const SignWithCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactValue value = Build(c.value);
        EXPECT_EQ(value.SignWith(c.extra), c.sign);
        // Checks the table itself: the oracle adds both lists as one sum, and must agree with the
        // sign written by hand.
        EXPECT_EQ(OracleOf(Joined(c.value, c.extra)).Sign(), c.sign);
    }
}

TEST_F(ExactValueTest, MoreExtraTermsThanAllowedAreRefused) {
    const ExactValue value = Build({Plus(1)});
    // One term over the limit must throw, not be cut short or summed anyway.
    const Terms tooMany(ExactValue::MaxExtraTerms + 1, Plus(2));
    EXPECT_THROW((void)value.SignWith(tooMany), std::length_error);
    // A full list must still be accepted. The zero expected below relies on the limit being 8;
    // with another limit these sixteenths would no longer add up to the value's 1/2.
    const Terms most(ExactValue::MaxExtraTerms, Minus(4)); // 8/16 = 1/2 exactly
    EXPECT_EQ(value.SignWith(most), 0);
}

// The text holds the significant digits without a point or trailing zeros, and exponent10 is the
// power of ten of the first digit: "6103515625" with -5 reads 6.103515625e-5. Zero is "0" with
// exponent 0.
struct DecimalCase {
    const char* name;
    Terms terms;
    int digits;
    bool negative;
    const char* text;
    long long exponent10;
};

// Builds whole numbers from copies of one term: 12345 times 2^0 is 12345, and one more 2^-1 makes
// the tie 12345.5.
Terms Repeated(DyadicTerm term, int times) {
    return Terms(std::size_t(times), term);
}

TEST_F(ExactValueTest, DecimalDigitsOfValuesThatNoDoubleHolds) {
    // Expected digits of the far powers were worked out with Python's decimal module at 60
    // digits; the rest by hand. Where the exact expansion is affordable it is checked too.
    const std::vector<DecimalCase> cases = {
        {"zero", {}, 15, false, "0", 0},
        {"one", {Plus(0)}, 15, false, "1", 0},
        {"2^-14", {Plus(14)}, 15, false, "6103515625", -5},
        {"minus a half", {Minus(1)}, 15, true, "5", -1},
        {"one and 2^-60", {Plus(0), Plus(60)}, 15, false, "1", 0},
        {"one less 2^-60", {Plus(0), Minus(60)}, 15, false, "1", 0},
        {"2^-1100", {Plus(1100)}, 15, false, "736215182902286", -332},
        {"2^-1075", {Plus(1075)}, 15, false, "247032822920623", -324},
        {"2^-5000", {Plus(5000)}, 15, false, "707981126104817", -1506},
        {"3 * 2^-5000 - 2^-5003",
         {Plus(5000), Plus(5000), Plus(5000), Minus(5003)},
         15,
         false,
         "203544573755135",
         -1505},
        {"tie at 1 + 2^-15 goes to even", {Plus(0), Plus(15)}, 15, false, "100003051757812", 0},
        {"just above that tie", {Plus(0), Plus(15), Plus(1000)}, 15, false, "100003051757813", 0},
        {"just below that tie", {Plus(0), Plus(15), Minus(1000)}, 15, false, "100003051757812", 0},
        {"tie at 1 + 3 * 2^-15 goes up to even",
         {Plus(0), Plus(14), Plus(15)},
         15,
         false,
         "100009155273438",
         0},
        {"just below that one",
         {Plus(0), Plus(14), Plus(15), Minus(3000)},
         15,
         false,
         "100009155273437",
         0},
        {"negative just below a tie",
         {Minus(0), Minus(15), Plus(1000)},
         15,
         true,
         "100003051757812",
         0},
        {"whole tie to even", Joined(Repeated(Plus(0), 12344), {Plus(1)}), 5, false, "12344", 4},
        {"whole tie up to even", Joined(Repeated(Plus(0), 12345), {Plus(1)}), 5, false, "12346", 4},
        {"whole digits dropped, tie", Repeated(Plus(0), 12345), 4, false, "1234", 4},
        {"whole digits dropped, above the tie", Joined(Repeated(Plus(0), 12345), {Plus(40)}), 4,
         false, "1235", 4},
        {"whole carry to a new digit", Joined(Repeated(Plus(0), 9999), {Plus(1)}), 4, false, "1",
         4},
        {"one digit", {Plus(0), Plus(1), Plus(2), Plus(2)}, 1, false, "2", 0},
    };
    // 1 + 2^-15 is 1.000030517578125, sixteen digits ending in 5, so fifteen digits are a tie and
    // keep the even 2. 1 + 3 * 2^-15 is 1.000091552734375, where the 7 is odd and becomes 8.
    // Adding or taking away 2^-1000 settles the first tie by its side. 9999.5 to four digits
    // carries into 10000, given as "1" with exponent 4.
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactValue value = Build(c.terms);
        const DecimalDigits d = value.Decimal(c.digits);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.digits, c.text);
        EXPECT_EQ(d.exponent10, c.exponent10);
        // Checks the same digits a second way, so a slip in the table can't pass together with the
        // same slip in Decimal.
        ExpectDecimalMatchesExact(value, OracleOf(c.terms), c.digits);
    }
}

TEST_F(ExactValueTest, DecimalDigitsAtTheLargestExponentsKeepTheTrueExponent) {
    // Worked out with Python's decimal module at 60 digits.
    const std::vector<DecimalCase> cases = {
        {"2^-715827882", {Plus(715827882)}, 15, false, "61007489991349500976873115", -215485665},
        {"2^-200000000", {Plus(200000000)}, 15, false, "73655258993214011494245832", -60206000},
        {"2^-33554432", {Plus(33554432)}, 15, false, "30236578657837068435515418", -10100891},
        {"2^-1000000", {Plus(1000000)}, 15, false, "10100340591980302247031973", -301030},
        {"2^-715827882 - 3 * 2^-715827883",
         {Plus(715827882), Minus(715827883), Minus(715827883), Minus(715827883)},
         15,
         true,
         "30503744995674750488436558",
         -215485665},
    };
    // No oracle here: an exact expansion of 2^-715827882 would need hundreds of millions of
    // digits. The reference digits stand in for it.
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ExactValue value = Build(c.terms);
        // Each of these values is far below 2^-1075, half the least subnormal, so the double is a
        // zero that carries the value's sign. The value itself is not zero, so it is not a double.
        EXPECT_EQ(value.ToDouble(), 0.0);
        EXPECT_EQ(std::signbit(value.ToDouble()), c.negative);
        EXPECT_FALSE(value.IsDouble());
        for (const int n : {1, 8, 15, 17}) {
            // Round the 26 known digits by hand-written rules: none of these is near a tie.
            const Model::DecimalText expected = Model::Rounded({c.negative, c.text, c.exponent10},
                                                               std::size_t(n), Model::Ties::ToEven);
            const DecimalDigits d = value.Decimal(n);
            EXPECT_EQ(d.negative, c.negative);
            EXPECT_EQ(d.digits, expected.digits) << n;
            EXPECT_EQ(d.exponent10, expected.exponent10) << n;
        }
    }
}

TEST_F(ExactValueTest, CompareMagnitudeReadsTheExactBits) {
    const ExactValue value = Build({Plus(0), Plus(15), Minus(1000)}); // 1 + 2^-15 - 2^-1000
    // CompareMagnitude(m, k) gives the sign of |value| - m * 2^-k.
    EXPECT_EQ(value.CompareMagnitude(32769, 15), -1);
    EXPECT_EQ(value.CompareMagnitude(32768, 15), 1);
    EXPECT_EQ(value.CompareMagnitude(1, 0), 1);
    // 2 / 2^1 is the same number as 1 / 2^0 above, so a fraction that is not in lowest terms must
    // get the same answer.
    EXPECT_EQ(value.CompareMagnitude(2, 1), 1);
    EXPECT_EQ(value.CompareMagnitude(3, 1), -1);
    // A negative value: only its size counts. 1 + 2^-15 is 65538 / 2^16, so it lies between the
    // 65537 and 65539 asked about below.
    const ExactValue exact = Build({Minus(0), Minus(15)});
    EXPECT_EQ(exact.CompareMagnitude(32769, 15), 0);
    EXPECT_EQ(exact.CompareMagnitude(65537, 16), 1);
    EXPECT_EQ(exact.CompareMagnitude(65539, 16), -1);
    // Zero is smaller than even 2^-3000, and equal only to a zero numerator.
    EXPECT_EQ(Build({}).CompareMagnitude(1, 3000), -1);
    EXPECT_EQ(Build({}).CompareMagnitude(0, 0), 0);
}

// Random sums: clustered exponents make carries, borrows and cancellations likely.
Terms RandomTerms(std::mt19937_64& rng, int count) {
    // The middle bases put terms around 2^-1022 and 2^-1074, where doubles turn subnormal and then
    // end; the last two lie below every double.
    static constexpr int bases[] = {0, 40, 1000, 1060, 2000, 4000};
    const int base = bases[rng() % std::size(bases)] + static_cast<int>(rng() % 40);
    Terms terms;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t pick = rng() % 8;
        // One draw in eight cancels an earlier term outright. The first term is drawn fresh
        // whatever the pick, since there is nothing earlier to choose from and a remainder by an
        // empty size would be undefined.
        if (pick == 0 && !terms.empty()) {
            const DyadicTerm earlier = terms[rng() % terms.size()];
            terms.push_back({earlier.exponent, -earlier.sign});
        } else if (pick == 1 && !terms.empty()) {
            const DyadicTerm earlier = terms[rng() % terms.size()];
            // Half the size of an earlier term, with either sign: two of these make a carry, or
            // one forces a borrow.
            terms.push_back({earlier.exponent + 1, rng() % 2 == 0 ? 1 : -1});
        } else {
            terms.push_back(
                {base + static_cast<std::int32_t>(rng() % 70), rng() % 2 == 0 ? 1 : -1});
        }
    }
    return terms;
}

TEST_F(ExactValueTest, RandomSumsMatchExactArithmetic) {
    // The standard fixes this generator's output for a given seed, and plain remainders are used
    // instead of library distributions, whose results may differ between libraries.
    std::mt19937_64 rng(20240611);
    for (int round = 0; round < 400; ++round) {
        // 0 to 24 terms, so the empty sum is tried as well.
        const Terms terms = RandomTerms(rng, static_cast<int>(rng() % 25));
        SCOPED_TRACE("round " + std::to_string(round));
        const ExactValue value = Build(terms);
        const ExactBinary exact = OracleOf(terms);
        EXPECT_EQ(value.Sign(), exact.Sign());
        const double r = value.ToDouble();
        EXPECT_TRUE(IsNearestDouble(exact, r)) << r;
        // If the exact sum is a double, its nearest double is that same number; so it is one
        // exactly when r converts back to it.
        EXPECT_EQ(value.IsDouble(), exact == ExactBinary::FromDouble(r));
        ExpectDecimalMatchesExact(value, exact, 15);
        ExpectDecimalMatchesExact(value, exact, 1 + static_cast<int>(rng() % 17));
    }
}

TEST_F(ExactValueTest, RandomExtraTermsMatchExactArithmetic) {
    std::mt19937_64 rng(77);
    for (int round = 0; round < 3000; ++round) {
        const Terms terms = RandomTerms(rng, static_cast<int>(rng() % 12));
        const ExactValue value = Build(terms);
        // Extra terms land on or next to the value's own exponents, or anywhere nearby.
        const std::size_t count = round % 10 == 0 ? ExactValue::MaxExtraTerms : 1 + rng() % 3;
        Terms extra;
        for (std::size_t i = 0; i < count; ++i) {
            // An empty value has no exponents to aim at, so a small one from 0 to 7 is drawn.
            std::int32_t k = terms.empty() ? static_cast<std::int32_t>(rng() % 8)
                                           : terms[rng() % terms.size()].exponent;
            // Moves the exponent by -2 to 2, held at 0 so that no term exceeds 1 in size.
            k = std::max(0, k + static_cast<std::int32_t>(rng() % 5) - 2);
            extra.push_back({k, rng() % 2 == 0 ? 1 : -1});
        }
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(value.SignWith(extra), OracleOf(Joined(terms, extra)).Sign());
    }
}

TEST_F(ExactValueTest, SignsAtHugeExponentsMatchTheSameSumsShiftedDown) {
    // Scaling by a power of two keeps the sign, so sums of exponents near 715 million are
    // checked against the same sums near 0.
    constexpr std::int32_t shift = 715000000;
    std::mt19937_64 rng(5);
    for (int round = 0; round < 500; ++round) {
        Terms small;
        // The count is drawn once, in the loop's initialiser; drawn in the condition it would
        // change on every pass.
        for (int i = 0, count = static_cast<int>(rng() % 10); i < count; ++i) {
            small.push_back({static_cast<std::int32_t>(rng() % 40), rng() % 2 == 0 ? 1 : -1});
        }
        Terms extra;
        for (int i = 0, count = 1 + static_cast<int>(rng() % 3); i < count; ++i) {
            extra.push_back({static_cast<std::int32_t>(rng() % 40), rng() % 2 == 0 ? 1 : -1});
        }
        Terms shifted = small;
        Terms shiftedExtra = extra;
        for (DyadicTerm& t : shifted) {
            // Both lists must move by the same shift, or the small sums would no longer have the
            // signs of the shifted ones. The largest exponent, 715000039, fits in 32 bits.
            t.exponent += shift;
        }
        for (DyadicTerm& t : shiftedExtra) {
            t.exponent += shift;
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const ExactValue value = Build(shifted);
        // The oracle adds the unshifted terms, as the shifted ones would be far too long to write
        // out.
        const int sign = OracleOf(small).Sign();
        EXPECT_EQ(value.Sign(), sign);
        EXPECT_EQ(value.SignWith(shiftedExtra), OracleOf(Joined(small, extra)).Sign());
        EXPECT_EQ(value.ToDouble(), 0.0);
        EXPECT_EQ(std::signbit(value.ToDouble()), sign < 0);
        // At most nine terms, each no larger than 2^-715000000, can't reach the double range, so
        // only a sum that cancels to zero is a double.
        EXPECT_EQ(value.IsDouble(), sign == 0);
    }
}

TEST_F(ExactValueTest, ASumOutgrowingItsReservationStaysExact) {
    // A sum of its own, because the fixture's has already reserved more.
    ExactSum small;
    small.Reserve(1);
    Terms terms;
    std::mt19937_64 rng(3);
    for (int k = 0; k < 600; ++k) {
        // Exponents spread over 0 to 1999, so the sum must grow while it already holds terms, and
        // nothing added before may be lost.
        const DyadicTerm t{static_cast<std::int32_t>(rng() % 2000), rng() % 2 == 0 ? 1 : -1};
        terms.push_back(t);
        small.Add(t);
    }
    ExactValue value;
    small.Finish(value);
    const ExactBinary exact = OracleOf(terms);
    EXPECT_EQ(value.Sign(), exact.Sign());
    EXPECT_TRUE(IsNearestDouble(exact, value.ToDouble()));
    ExpectDecimalMatchesExact(value, exact, 15);
}

} // namespace
