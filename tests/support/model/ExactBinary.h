// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Model {

// An exact binary number of any size: a whole number of any length times a power of two.
// Slow and plain on purpose; it shares nothing with the engine's arithmetic, so the tests can
// hold the engine's sums, roundings and digits against it.
class ExactBinary {
public:
    ExactBinary() = default;

    // sign * 2^exponent, sign +1 or -1.
    static ExactBinary PowerOfTwo(std::int64_t exponent, int sign = 1);
    // Any finite double, exactly.
    static ExactBinary FromDouble(double value);

    ExactBinary& operator+=(const ExactBinary& other);
    ExactBinary operator-() const;
    friend ExactBinary operator+(ExactBinary a, const ExactBinary& b) { return a += b; }
    friend ExactBinary operator-(ExactBinary a, const ExactBinary& b) { return a += -b; }

    int Sign() const;
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const ExactBinary& a, const ExactBinary& b) { return (a - b).Sign(); }
    friend bool operator==(const ExactBinary& a, const ExactBinary& b) {
        return Compare(a, b) == 0;
    }
    friend bool operator<(const ExactBinary& a, const ExactBinary& b) { return Compare(a, b) < 0; }
    friend bool operator>(const ExactBinary& a, const ExactBinary& b) { return Compare(a, b) > 0; }

    ExactBinary Magnitude() const { return Sign() < 0 ? -*this : *this; }
    // The largest multiple of 2^-k not above this number.
    ExactBinary FloorTo(std::int64_t k) const;

    // As a sum of at most six powers of two, most significant first, for failure messages.
    std::string Text() const;

    // The whole number |this| * 2^-LowestExponent(), most significant 32-bit limb last, and
    // that exponent (a multiple of 32 at most 0).
    std::vector<std::uint32_t> WholeMagnitude() const;
    std::int64_t LowestExponent() const;

private:
    // Two's complement, least significant limb first: the value is the limbs' number times
    // 2^(32 * low_). No limbs is zero.
    std::vector<std::uint32_t> limbs_;
    std::int64_t low_ = 0;

    bool Negative() const { return !limbs_.empty() && (limbs_.back() >> 31) != 0; }
    std::uint32_t Extension() const { return Negative() ? ~std::uint32_t{0} : 0; }
    // The limb at absolute position i, sign-extended above and zero below.
    std::uint32_t LimbAt(std::int64_t i) const;
    void Cover(std::int64_t from, std::int64_t to);
    void Trim();
};

// Whether r is the double nearest to the exact value: no neighbour of r is nearer, of two
// equally near the one with an even last bit, and a non-zero value that rounds to zero keeps
// its sign.
bool IsNearestDouble(const ExactBinary& exact, double r);

} // namespace Model
