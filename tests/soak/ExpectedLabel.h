// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts a value label may show for an exact value units * 2^-Referee::Scale: the general
// number format with 15 significant digits, worked out digit by digit from the exact decimal
// expansion (a dyadic number has a finite one). When the digits beyond the fifteenth are
// exactly one half, either rounding is a faithful text, and both are returned.

#include "DecimalDigits.h"
#include "Referee.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace ExpectedLabel {

// Significant digits d1 d2 ... (no trailing zeros) of the value d1.d2... x 10^exponent.
inline std::string Layout(bool negative, std::string digits, int exponent, char separator) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string text = negative ? "-" : "";
    if (exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator + digits.substr(1);
        }
        return text + "E-" + std::to_string(-exponent);
    }
    if (exponent < 0) {
        return text + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               digits;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return text + digits + std::string(whole - digits.size(), '0');
    }
    return text + digits.substr(0, whole) + separator + digits.substr(whole);
}

// Rounds the digit string up in its last place; returns true when it grew a digit (9...9).
inline bool Increment(std::string& digits) {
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

inline std::vector<std::string> Texts(std::int64_t units, char separator) {
    if (units == 0) {
        return {"0"};
    }
    const bool negative = units < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // value = magnitude * 2^-Scale = magnitude * 5^Scale * 10^-Scale
    const std::string all = TestDigits::TimesPowerOfFive(magnitude, Referee::Scale);
    const int exponent = static_cast<int>(all.size()) - 1 - Referee::Scale;
    constexpr std::size_t Precision = 15;
    if (all.size() <= Precision) {
        return {Layout(negative, all, exponent, separator)};
    }

    std::string down = all.substr(0, Precision);
    const std::string rest = all.substr(Precision);
    const std::string half = "5" + std::string(rest.size() - 1, '0');
    std::string up = down;
    int upExponent = exponent;
    if (Increment(up)) {
        up.pop_back();
        ++upExponent;
    }
    if (rest < half) {
        return {Layout(negative, down, exponent, separator)};
    }
    if (rest > half) {
        return {Layout(negative, up, upExponent, separator)};
    }
    return {Layout(negative, down, exponent, separator),
            Layout(negative, up, upExponent, separator)};
}

} // namespace ExpectedLabel
