// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExactBinary.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Model {

// A decimal number: digits without trailing zeros (or "0"), the first of them the units of
// 10^exponent10. A binary number has a finite expansion, so its digits are exact.
struct DecimalText {
    bool negative = false;
    std::string digits = "0";
    long long exponent10 = 0;
    friend bool operator==(const DecimalText&, const DecimalText&) = default;
};

// Every digit of x.
DecimalText ExactDecimal(const ExactBinary& x);

// How a value exactly halfway between two shorter ones is rounded; the rest round to nearest.
enum class Ties { ToEven, TowardZero, AwayFromZero };

// x to n significant digits.
DecimalText Rounded(DecimalText x, std::size_t n, Ties ties);

// What a value label may show for x: the general number format with 15 significant digits and
// the given decimal separator. Halfway between two texts either rounding is faithful, and both
// are returned.
std::vector<std::string> LabelTexts(const ExactBinary& x, char separator);

} // namespace Model
