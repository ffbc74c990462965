// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Decimal.h"

#include <algorithm>
#include <cstdint>

namespace Model {

namespace {

// Turns an exact binary number into decimal digits without loss, then rounds those digits and lays
// them out as label text. ExactDecimal does the conversion in limbs of nine digits, and Rounded
// works on the digit string, so no floating-point error enters. LabelTexts runs the whole path.
constexpr std::uint64_t Billion = 1000000000;

// The decimal limbs (base 10^9, least significant first) of a binary whole number.
std::vector<std::uint32_t> ToBillions(std::vector<std::uint32_t> binary) {
    std::vector<std::uint32_t> decimal;
    // Each pass is one long division of the whole number by 10^9, top limb first, and its
    // remainder is the next nine digits. The remainder stays below 10^9, so each quotient fits 32
    // bits. Zero yields no limbs at all.
    while (std::any_of(binary.begin(), binary.end(), [](std::uint32_t l) { return l != 0; })) {
        std::uint64_t remainder = 0;
        for (std::size_t i = binary.size(); i-- > 0;) {
            const std::uint64_t current = remainder << 32 | binary[i];
            binary[i] = static_cast<std::uint32_t>(current / Billion);
            remainder = current % Billion;
        }
        decimal.push_back(static_cast<std::uint32_t>(remainder));
    }
    return decimal;
}

void Multiply(std::vector<std::uint32_t>& decimal, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : decimal) {
        // With limb below 10^9 and factor at most 5^13, the product and carry stay near 1.2 *
        // 10^18, well inside 64 bits.
        const std::uint64_t product = limb * factor + carry;
        limb = static_cast<std::uint32_t>(product % Billion);
        carry = product / Billion;
    }
    for (; carry != 0; carry /= Billion) {
        decimal.push_back(static_cast<std::uint32_t>(carry % Billion));
    }
}

// Rounds the digits up in their last place; returns true when they grew a digit (9...9).
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Leaves exponent10 alone, since it belongs to the first digit, not the last.
DecimalText WithoutTrailingZeros(DecimalText x) {
    while (x.digits.size() > 1 && x.digits.back() == '0') {
        x.digits.pop_back();
    }
    return x;
}

// The general number format of the labels for digits d1 d2 ... of d1.d2... x 10^exponent10.
std::string Layout(const DecimalText& x, char separator) {
    const std::string& digits = x.digits;
    const std::string sign = x.negative ? "-" : "";
    if (x.exponent10 < -4) {
        const std::string rest = digits.size() > 1 ? separator + digits.substr(1) : "";
        return sign + digits.substr(0, 1) + rest + "E-" + std::to_string(-x.exponent10);
    }
    if (x.exponent10 < 0) {
        return sign + "0" + separator +
               std::string(static_cast<std::size_t>(-x.exponent10 - 1), '0') + digits;
    }
    // Digits before the separator: 12345 with exponent10 = 2 gives 123.45, and a lone 5 gives 500.
    const auto whole = static_cast<std::size_t>(x.exponent10) + 1;
    if (digits.size() <= whole) {
        return sign + digits + std::string(whole - digits.size(), '0');
    }
    return sign + digits.substr(0, whole) + separator + digits.substr(whole);
}

} // namespace

DecimalText ExactDecimal(const ExactBinary& x) {
    // Zero must leave here: it would give no limbs, and decimal.back() below needs one.
    if (x.Sign() == 0) {
        return {};
    }
    // |x| = whole * 2^-fives = whole * 5^fives * 10^-fives.
    std::vector<std::uint32_t> decimal = ToBillions(x.WholeMagnitude());
    auto fives = -x.LowestExponent();
    // 5^13 is the largest power of five that fits 32 bits, so thirteen factors go in per pass.
    for (; fives >= 13; fives -= 13) {
        Multiply(decimal, 1220703125); // 5^13
    }
    std::uint64_t rest = 1;
    for (; fives > 0; --fives) {
        rest *= 5;
    }
    Multiply(decimal, rest);
    std::string text = std::to_string(decimal.back());
    // Limbs below the top one need their leading zeros back: 42 stands for 000000042.
    for (std::size_t i = decimal.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(decimal[i]);
        text += std::string(9 - part.size(), '0') + part;
    }
    // For 0.375 = 3 * 2^-3 the text is 3 * 125 = 375, and 3 - 1 - 3 gives exponent -1, that is
    // 3.75 * 10^-1.
    const auto exponent10 = static_cast<long long>(text.size()) - 1 + x.LowestExponent();
    return WithoutTrailingZeros({x.Sign() < 0, text, exponent10});
}

// Needs n of at least 1. Ties go by magnitude, as the digits carry no sign.
DecimalText Rounded(DecimalText x, std::size_t n, Ties ties) {
    x = WithoutTrailingZeros(x);
    if (x.digits.size() <= n) {
        return x;
    }
    const std::string rest = x.digits.substr(n);
    x.digits.resize(n);
    bool up = rest[0] > '5';
    if (rest == "5") { // trailing zeros are gone: exactly halfway
        up = ties == Ties::AwayFromZero ||
             (ties == Ties::ToEven && (x.digits.back() - '0') % 2 == 1);
    } else if (rest[0] == '5') {
        up = true;
    }
    if (up && Increment(x.digits)) {
        // 999 has become 1000: dropping the last zero restores n digits, and the exponent takes up
        // the shift.
        x.digits.pop_back();
        ++x.exponent10;
    }
    return WithoutTrailingZeros(x);
}

std::vector<std::string> LabelTexts(const ExactBinary& x, char separator) {
    constexpr std::size_t Precision = 15;
    const DecimalText exact = ExactDecimal(x);
    const std::string down = Layout(Rounded(exact, Precision, Ties::TowardZero), separator);
    const std::string up = Layout(Rounded(exact, Precision, Ties::AwayFromZero), separator);
    // The two differ only when the exact value lies halfway between two 15-digit numbers; then
    // both texts are returned, the one nearer zero first.
    if (down == up) {
        return {down};
    }
    return {down, up};
}

} // namespace Model
