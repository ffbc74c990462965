// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Plain arbitrary-precision arithmetic for checking exact values: a number times 2^scale
// as a two's complement integer wide enough for the whole part too. Slow and simple on
// purpose; it shares nothing with the engine's arithmetic.
class FixedPoint {
public:
    explicit FixedPoint(int scale = 0)
        : scale_(scale), limbs_(static_cast<std::size_t>(scale / 32 + 4), 0) {}

    int Scale() const { return scale_; }

    // sign * 2^power, power >= -scale.
    void AddPowerOfTwo(int power, int sign) {
        const int bit = scale_ + power;
        std::size_t index = static_cast<std::size_t>(bit / 32);
        const std::uint64_t amount = std::uint64_t{1} << (bit % 32);
        if (sign > 0) {
            std::uint64_t carry = amount;
            for (; carry != 0 && index < limbs_.size(); ++index) {
                const std::uint64_t sum = limbs_[index] + carry;
                limbs_[index] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
        } else {
            std::uint64_t borrow = amount;
            for (; borrow != 0 && index < limbs_.size(); ++index) {
                const std::uint64_t limb = limbs_[index];
                limbs_[index] = static_cast<std::uint32_t>(limb - borrow);
                borrow = limb < borrow ? 1 : 0;
            }
        }
    }

    // sign * 2^-k, the term of a run.
    void AddTerm(int k, int sign) { AddPowerOfTwo(-k, sign); }

    // A finite double whose lowest bit is not below 2^-scale, exactly.
    void AddDouble(double value, int sign) {
        if (value == 0.0) {
            return;
        }
        if (value < 0) {
            value = -value;
            sign = -sign;
        }
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
        const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        for (int bit = 0; bit < 64; ++bit) {
            if ((mantissa >> bit & 1) != 0) {
                AddPowerOfTwo(exponent - 64 + bit, sign);
            }
        }
    }

    int Sign() const {
        if ((limbs_.back() >> 31) != 0) {
            return -1;
        }
        return std::all_of(limbs_.begin(), limbs_.end(), [](std::uint32_t l) { return l == 0; })
                   ? 0
                   : 1;
    }

    // |value| * 2^scale, least significant limb first.
    std::vector<std::uint32_t> Magnitude() const {
        std::vector<std::uint32_t> result = limbs_;
        if (Sign() < 0) {
            std::uint64_t carry = 1;
            for (std::uint32_t& limb : result) {
                const std::uint64_t sum = std::uint64_t{static_cast<std::uint32_t>(~limb)} + carry;
                limb = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
        }
        return result;
    }

private:
    int scale_;
    std::vector<std::uint32_t> limbs_;
};

// -1, 0, 1 comparing two magnitudes of the same length.
inline int CompareMagnitudes(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b) {
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// Whether r is the double nearest to the exact value: no neighbour of r is nearer, of two
// equally near the one with an even last bit, and a non-zero value that rounds to zero
// keeps its sign. The scale must reach 2^-1074 for the neighbours of zero.
inline bool IsNearestDouble(const FixedPoint& exact, double r) {
    if (!std::isfinite(r)) {
        return false;
    }
    FixedPoint error = exact;
    error.AddDouble(r, -1);
    const auto distance = error.Magnitude();
    for (const double direction : {HUGE_VAL, -HUGE_VAL}) {
        FixedPoint other = exact;
        other.AddDouble(std::nextafter(r, direction), -1);
        const int order = CompareMagnitudes(distance, other.Magnitude());
        if (order > 0 || (order == 0 && (std::bit_cast<std::uint64_t>(r) & 1) != 0)) {
            return false;
        }
    }
    return r != 0.0 || std::signbit(r) == (exact.Sign() < 0);
}

// The exact decimal expansion of |value|: digits without leading zeros and the power of ten
// of the first one. |value| * 2^scale * 5^scale is a whole number of digits times 10^-scale.
struct ExactDecimalText {
    std::string digits;
    long long exponent10 = 0;
};

inline ExactDecimalText ExactDecimalOf(const FixedPoint& value) {
    std::vector<std::uint32_t> binary = value.Magnitude();
    // To base 10^9 by repeated division.
    std::vector<std::uint32_t> decimal; // least significant first
    constexpr std::uint64_t base = 1000000000;
    while (std::any_of(binary.begin(), binary.end(), [](std::uint32_t l) { return l != 0; })) {
        std::uint64_t remainder = 0;
        for (std::size_t i = binary.size(); i-- > 0;) {
            const std::uint64_t current = remainder << 32 | binary[i];
            binary[i] = static_cast<std::uint32_t>(current / base);
            remainder = current % base;
        }
        decimal.push_back(static_cast<std::uint32_t>(remainder));
    }
    if (decimal.empty()) {
        return {"0", 0};
    }
    auto multiply = [&decimal](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : decimal) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            decimal.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    };
    int fives = value.Scale();
    for (; fives >= 13; fives -= 13) {
        multiply(1220703125); // 5^13
    }
    std::uint64_t rest = 1;
    for (; fives > 0; --fives) {
        rest *= 5;
    }
    multiply(rest);

    std::string text = std::to_string(decimal.back());
    for (std::size_t i = decimal.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(decimal[i]);
        text += std::string(9 - part.size(), '0') + part;
    }
    const long long exponent10 = static_cast<long long>(text.size()) - 1 - value.Scale();
    return {text, exponent10};
}

// Rounds an exact expansion to n significant digits, to nearest, ties to even; returns the
// digits without trailing zeros and the exponent.
inline ExactDecimalText RoundDecimal(ExactDecimalText exact, std::size_t n) {
    if (exact.digits == "0") {
        return exact;
    }
    std::string kept = exact.digits.substr(0, std::min(n, exact.digits.size()));
    if (exact.digits.size() > n) {
        const std::string rest = exact.digits.substr(n);
        bool up = rest[0] > '5';
        if (rest[0] == '5') {
            const bool above = rest.find_first_not_of('0', 1) != std::string::npos;
            up = above || (kept.back() - '0') % 2 == 1;
        }
        if (up) {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[--i] = '0';
            }
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                kept.pop_back();
                ++exact.exponent10;
            } else {
                ++kept[i - 1];
            }
        }
    }
    while (kept.size() > 1 && kept.back() == '0') {
        kept.pop_back();
    }
    return {kept, exact.exponent10};
}
