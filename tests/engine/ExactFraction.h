// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exact numbers n / 2^s for the proof of the run values, no floating point. Every result must
// lie within +-2^62 with s at most 62; anything else is rejected, checked before it is computed.

#include "ProofRejection.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace RunProof {

class Fraction {
public:
    static constexpr int MaxShift = 62;
    static constexpr std::int64_t Limit = std::int64_t{1} << MaxShift;

    Fraction() = default;

    // 2^exponent.
    static Fraction PowerOfTwo(std::int64_t exponent) {
        Require(exponent >= -MaxShift && exponent <= MaxShift,
                "a number beyond the arithmetic here");
        const int e = static_cast<int>(exponent);
        return e >= 0 ? Fraction(TimesPowerOfTwo(1, e), 0) : Fraction(1, -e);
    }

    Fraction operator+(const Fraction& other) const {
        const int shift = std::max(shift_, other.shift_);
        const std::int64_t a = TimesPowerOfTwo(numerator_, shift - shift_);
        const std::int64_t b = TimesPowerOfTwo(other.numerator_, shift - other.shift_);
        // a and b lie within +-Limit, so neither bound below overflows.
        Require(b >= 0 ? a <= Limit - b : a >= -Limit - b, "a number beyond the arithmetic here");
        return Fraction(a + b, shift);
    }
    Fraction operator-() const { return Fraction(-numerator_, shift_); }
    Fraction operator-(const Fraction& other) const { return *this + -other; }

    // This number times 2^exponent.
    Fraction Scaled(int exponent) const {
        if (exponent <= 0) {
            Require(exponent >= -MaxShift, "a number beyond the arithmetic here");
            return Fraction(numerator_, shift_ - exponent);
        }
        const int cancelled = std::min(exponent, shift_);
        return Fraction(TimesPowerOfTwo(numerator_, exponent - cancelled), shift_ - cancelled);
    }

    Fraction Signed(int sign) const { return sign > 0 ? *this : sign < 0 ? -*this : Fraction(); }
    int Sign() const { return numerator_ > 0 ? 1 : numerator_ < 0 ? -1 : 0; }
    Fraction Abs() const { return Signed(Sign()); }
    bool IsWhole() const { return shift_ == 0; }

    friend bool operator==(const Fraction&, const Fraction&) = default;
    friend bool operator<(const Fraction& a, const Fraction& b) { return (a - b).Sign() < 0; }

    std::string Text() const {
        const std::string whole = std::to_string(numerator_);
        return shift_ == 0 ? whole : whole + "/" + std::to_string(std::int64_t{1} << shift_);
    }

private:
    // Kept in lowest terms, so that equal numbers compare equal member by member.
    Fraction(std::int64_t numerator, int shift) : numerator_(Held(numerator)), shift_(shift) {
        while (shift_ > 0 && numerator_ % 2 == 0) {
            numerator_ /= 2;
            --shift_;
        }
        Require(shift_ <= MaxShift, "a number beyond the arithmetic here");
    }

    static std::int64_t Held(std::int64_t n) {
        Require(n <= Limit && n >= -Limit, "a number beyond the arithmetic here");
        return n;
    }

    static std::int64_t TimesPowerOfTwo(std::int64_t n, int k) {
        Require(k >= 0 && k <= MaxShift && n <= (Limit >> k) && n >= -(Limit >> k),
                "a number beyond the arithmetic here");
        return n * (std::int64_t{1} << k);
    }

    std::int64_t numerator_ = 0;
    int shift_ = 0;
};

} // namespace RunProof
