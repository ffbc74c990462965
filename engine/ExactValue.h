// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// sign * 2^-exponent, the number one run of empty seats contributes.
struct DyadicTerm {
    std::int32_t exponent;
    std::int32_t sign; // +1 or -1
};

// A value rounded to a number of significant decimal digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;          // first digit non-zero (or just "0"), no trailing zeros
    std::int64_t exponent10 = 0; // |value| ~ d1.d2d3... x 10^exponent10
};

// A position value held exactly. A double sum of powers of one half loses the small terms
// of a long table and underflows from 2^-1075 on, which can flip the sign the computer
// reads; this form never does. Built by ExactSum; after setup nothing here allocates.
class ExactValue {
public:
    // Room for the canonical form, so that ExactSum::Finish does not allocate.
    void Reserve(std::size_t oneBitRuns);

    int Sign() const { return sign_; }
    bool IsZero() const { return sign_ == 0; }

    // p with 2^-p <= |value| < 2^-(p-1); the value must not be zero.
    std::int64_t LeadingPosition() const { return runs_.front().first; }

    // The exact sign of this value plus a few more terms, without building the sum.
    static constexpr std::size_t MaxExtraTerms = 8;
    int SignWith(std::span<const DyadicTerm> terms) const;

    // Rounded to the nearest double, ties to even, with gradual underflow; below half the
    // least subnormal it is a zero of the value's sign.
    double ToDouble() const;
    bool IsDouble() const;

    // Rounded to nearest with 1 to 17 significant digits, ties to even. The window asks for
    // as many as its number format shows.
    DecimalDigits Decimal(int significantDigits) const;

    // -1, 0 or +1 as |value| is below, equal to or above mantissa * 2^-exponent.
    int CompareMagnitude(std::uint64_t mantissa, std::int64_t exponent) const;

    friend bool operator==(const ExactValue&, const ExactValue&) = default;

private:
    friend class ExactSum;

    // Bit p of the magnitude is worth 2^-p, so smaller positions are more significant;
    // positions go below zero for magnitudes of 2 and more.
    struct OneBits {
        std::int32_t first; // most significant bit of the run
        std::int32_t last;  // least significant, first <= last
        friend bool operator==(const OneBits&, const OneBits&) = default;
    };

    // The magnitude as a signed-digit string: the run [f..l] equals 2^-(f-1) - 2^-l. Digits
    // sit at strictly increasing positions, and two at neighbouring positions always have
    // opposite signs.
    std::int64_t DigitPosition(std::size_t i) const {
        const OneBits& run = runs_[i / 2];
        return i % 2 == 0 ? std::int64_t{run.first} - 1 : std::int64_t{run.last};
    }
    int DigitSign(std::size_t i) const { return i % 2 == 0 ? sign_ : -sign_; }

    // Pieces of the magnitude for the decimal conversion.
    std::uint64_t BitsFrom(std::int64_t position) const; // 64 bits, position most significant
    bool BitAt(std::int64_t position) const;
    bool AnyBitBelow(std::int64_t position) const; // at a less significant position
    DecimalDigits DecimalOfWhole(int significantDigits) const;
    DecimalDigits DecimalOfFraction(int significantDigits) const;

    int sign_ = 0;
    std::vector<OneBits> runs_; // most significant first, separated by at least one zero
};
