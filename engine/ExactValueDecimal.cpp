// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactValue.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <stdexcept>

// Decimal digits of an exact value. A value of a long table can have more than 53
// significant bits, or lie far below the range of a double (2^-1000000 is about
// 1.0E-301030), so neither a double nor an exact decimal expansion serves; the digits come
// from 128-bit binary arithmetic with the decimal exponent kept apart.
//
// Values of 10^(digits - 1) and more keep only whole digits and round by integer work.
// Below that, with q = exponent - (digits - 1) < 0, a tie is t = (2j + 1) * 10^q / 2 for
// a whole j below 10^digits, and t is a sum of powers of two only when 5^-q divides
// 2j + 1 < 2 * 10^17, which needs -q <= 24. Those few candidates are compared exactly
// with the bits, so an exact tie is never missed. Any other boundary differs from the
// value, and the 128-bit arithmetic resolves it unless the two agree to about 29
// significant digits.

namespace {

// An unsigned 128-bit integer with just the operations below: not every compiler has one
// built in (MSVC has none), and the digits must come out the same everywhere.
class Wide {
public:
    constexpr Wide() = default;
    constexpr explicit Wide(std::uint64_t low) : low_(low) {}
    constexpr Wide(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // The low 64 bits, as a cast of a built-in integer keeps them.
    constexpr explicit operator std::uint64_t() const { return low_; }

    // The full 128-bit product, from four 32x32-bit products that cannot overflow.
    static constexpr Wide Product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t half = 0xFFFFFFFF;
        const std::uint64_t a0 = a & half, a1 = a >> 32;
        const std::uint64_t b0 = b & half, b1 = b >> 32;
        const std::uint64_t low = a0 * b0;
        const std::uint64_t cross1 = a0 * b1;
        const std::uint64_t cross2 = a1 * b0;
        const std::uint64_t middle = (low >> 32) + (cross1 & half) + (cross2 & half);
        return {a1 * b1 + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32),
                middle << 32 | (low & half)};
    }

    friend constexpr Wide operator+(Wide a, Wide b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Wide operator-(Wide a, Wide b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr Wide operator|(Wide a, Wide b) { return {a.high_ | b.high_, a.low_ | b.low_}; }
    friend constexpr Wide operator&(Wide a, Wide b) { return {a.high_ & b.high_, a.low_ & b.low_}; }
    // Shifts by 0 to 127 bits, like those of a built-in integer.
    friend constexpr Wide operator<<(Wide a, std::int64_t n) {
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return {a.low_ << (n - 64), 0};
        }
        return {a.high_ << n | a.low_ >> (64 - n), a.low_ << n};
    }
    friend constexpr Wide operator>>(Wide a, std::int64_t n) {
        if (n == 0) {
            return a;
        }
        if (n >= 64) {
            return Wide{a.high_ >> (n - 64)};
        }
        return {a.high_ >> n, a.low_ >> n | a.high_ << (64 - n)};
    }
    // Members in this order make the memberwise comparison the numeric one.
    friend constexpr auto operator<=>(const Wide&, const Wide&) = default;

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

static_assert(Wide::Product(~std::uint64_t{0}, ~std::uint64_t{0}) ==
              Wide{~std::uint64_t{0} - 1, 1});
static_assert(Wide::Product(std::uint64_t{1} << 63, 6) == Wide{3, 0});
static_assert((Wide{1} << 127 >> 127) == Wide{1});
static_assert(Wide{1, 0} - Wide{1} == Wide{~std::uint64_t{0}});
static_assert(Wide{~std::uint64_t{0}} + Wide{1} == Wide{1, 0});

constexpr std::uint64_t PowerOfTen(int n) {
    std::uint64_t result = 1;
    for (int i = 0; i < n; ++i) {
        result *= 10;
    }
    return result;
}

// mantissa * 2^exponent with the top bit of the mantissa set. Products are cut, never
// rounded up, so each is a lower bound of the exact one within a relative 2^-126.
struct WideFloat {
    Wide mantissa;
    std::int64_t exponent;
};

WideFloat Multiply(WideFloat a, WideFloat b) {
    const auto a1 = static_cast<std::uint64_t>(a.mantissa >> 64);
    const auto a0 = static_cast<std::uint64_t>(a.mantissa);
    const auto b1 = static_cast<std::uint64_t>(b.mantissa >> 64);
    const auto b0 = static_cast<std::uint64_t>(b.mantissa);
    const Wide low = Wide::Product(a0, b0);
    const Wide cross1 = Wide::Product(a0, b1);
    const Wide cross2 = Wide::Product(a1, b0);
    const Wide middle = (low >> 64) + Wide{static_cast<std::uint64_t>(cross1)} +
                        Wide{static_cast<std::uint64_t>(cross2)};
    Wide high = Wide::Product(a1, b1) + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
    std::int64_t exponent = a.exponent + b.exponent + 128;
    if ((high >> 127) == Wide{}) {
        high = high << 1 | Wide{static_cast<std::uint64_t>(middle) >> 63};
        --exponent;
    }
    return {high, exponent};
}

// The relative error grows by up to 2^-126 per product and doubles with every squaring
// that follows it: below (n + 64) * 2^-126 for 5^n, under 2^-98 for any of our values.
WideFloat PowerOfFive(std::int64_t n) {
    WideFloat result{Wide{1} << 127, -127};
    WideFloat base{Wide{5} << 125, -125};
    while (n > 0) {
        if ((n & 1) != 0) {
            result = Multiply(result, base);
        }
        n >>= 1;
        if (n > 0) {
            base = Multiply(base, base);
        }
    }
    return result;
}

DecimalDigits MakeDigits(bool negative, std::uint64_t digits, std::int64_t exponent10) {
    DecimalDigits result;
    result.negative = negative;
    while (digits % 10 == 0) {
        digits /= 10;
    }
    result.digits = std::to_string(digits);
    result.exponent10 = exponent10;
    return result;
}

} // namespace

std::uint64_t ExactValue::BitsFrom(std::int64_t position) const {
    auto run = std::lower_bound(runs_.begin(), runs_.end(), position,
                                [](const OneBits& r, std::int64_t p) { return r.last < p; });
    std::uint64_t bits = 0;
    for (; run != runs_.end() && run->first <= position + 63; ++run) {
        const std::int64_t from = std::max<std::int64_t>(run->first, position);
        const std::int64_t to = std::min<std::int64_t>(run->last, position + 63);
        const auto count = static_cast<int>(to - from + 1);
        const std::uint64_t ones =
            count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        bits |= ones << (63 - (to - position));
    }
    return bits;
}

bool ExactValue::BitAt(std::int64_t position) const {
    auto run = std::lower_bound(runs_.begin(), runs_.end(), position,
                                [](const OneBits& r, std::int64_t p) { return r.last < p; });
    return run != runs_.end() && run->first <= position;
}

bool ExactValue::AnyBitBelow(std::int64_t position) const {
    return !runs_.empty() && runs_.back().last > position;
}

DecimalDigits ExactValue::Decimal(int significantDigits) const {
    const int n = std::clamp(significantDigits, 1, 17);
    if (runs_.empty()) {
        return DecimalDigits{false, "0", 0};
    }
    if (LeadingPosition() < -61) {
        throw std::overflow_error("ExactValue::Decimal: value too large");
    }
    if (LeadingPosition() <= 0) {
        const std::uint64_t whole = BitsFrom(LeadingPosition()) >> (63 + LeadingPosition());
        if (whole >= PowerOfTen(n - 1)) {
            return DecimalOfWhole(n);
        }
    }
    return DecimalOfFraction(n);
}

// At least 10^(n-1): the digits to keep are whole, and everything is exact integer work.
DecimalDigits ExactValue::DecimalOfWhole(int n) const {
    const std::uint64_t whole = BitsFrom(LeadingPosition()) >> (63 + LeadingPosition());
    int length = 1;
    while (length < 20 && whole >= PowerOfTen(length)) {
        ++length;
    }
    std::uint64_t kept = whole;
    bool up = false;
    if (length == n) {
        up = BitAt(1) && (AnyBitBelow(1) || (kept & 1) != 0);
    } else {
        const std::uint64_t unit = PowerOfTen(length - n);
        kept = whole / unit;
        const std::uint64_t rest = whole % unit;
        const std::uint64_t half = unit / 2;
        up = rest > half || (rest == half && (AnyBitBelow(0) || (kept & 1) != 0));
    }
    std::int64_t exponent10 = length - 1;
    if (up && ++kept == PowerOfTen(n)) {
        kept = PowerOfTen(n - 1);
        ++exponent10;
    }
    return MakeDigits(sign_ < 0, kept, exponent10);
}

// Below 10^(n-1): scale by 10^s = 5^s * 2^s so that n digits stand before the point.
DecimalDigits ExactValue::DecimalOfFraction(int n) const {
    const std::int64_t top = LeadingPosition();
    const WideFloat value{Wide{BitsFrom(top), BitsFrom(top + 64)}, -(top + 127)};

    const double leading = std::ldexp(static_cast<double>(BitsFrom(top) >> 11), -52);
    const auto estimate = static_cast<std::int64_t>(
        std::floor(static_cast<double>(-top) * 0.30102999566398120 + std::log10(leading)));
    std::int64_t scale = std::max<std::int64_t>(n - 1 - estimate, 0);

    const std::uint64_t least = PowerOfTen(n - 1);
    const std::uint64_t limit = PowerOfTen(n);
    int lastMove = 0;
    for (;;) {
        WideFloat scaled = Multiply(value, PowerOfFive(scale));
        scaled.exponent += scale;
        const std::int64_t shift = -scaled.exponent;
        const std::uint64_t whole =
            shift >= 128 ? 0 : static_cast<std::uint64_t>(scaled.mantissa >> shift);
        // The scaled value is a lower bound within far less than a unit, so a move back
        // means it sits right at a power of ten: it rounds to one with zeros.
        if (whole >= limit) {
            if (lastMove > 0) {
                return MakeDigits(sign_ < 0, 1, n - scale);
            }
            --scale;
            lastMove = -1;
            continue;
        }
        if (whole < least) {
            if (lastMove < 0) {
                return MakeDigits(sign_ < 0, 1, n - 1 - scale);
            }
            ++scale;
            lastMove = 1;
            continue;
        }

        const Wide fraction = scaled.mantissa & ((Wide{1} << shift) - Wide{1});
        const Wide half = Wide{1} << (shift - 1);
        const Wide distance = fraction > half ? fraction - half : half - fraction;
        bool up = fraction > half;
        if (distance <= (Wide{1} << (shift - 30)) && scale <= 26) {
            // Close to a tie: if the tie is a sum of powers of two, compare exactly.
            const std::uint64_t odd = 2 * whole + 1;
            std::uint64_t five = 1;
            for (std::int64_t i = 0; i < scale; ++i) {
                five *= 5;
            }
            if (odd % five == 0) {
                const int order = CompareMagnitude(odd / five, scale + 1);
                up = order > 0 || (order == 0 && (whole & 1) != 0);
            }
        }
        std::uint64_t kept = whole;
        std::int64_t exponent10 = n - 1 - scale;
        if (up && ++kept == limit) {
            kept = least;
            ++exponent10;
        }
        return MakeDigits(sign_ < 0, kept, exponent10);
    }
}
