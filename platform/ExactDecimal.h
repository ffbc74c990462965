// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Every finite double is a whole number times a power of two, so its decimal expansion ends:
// it has at most 767 significant digits. Formatting rounds on these exact digits, never on
// an approximation that could already have been rounded once.
struct ExactDecimal {
    std::string digits;   // significant digits, first one non-zero, no trailing zeros
    long long exponent10; // magnitude = d1.d2d3... x 10^exponent10
};

// The exact decimal expansion of |value|. Precondition: value is finite and not zero.
ExactDecimal ExactDecimalExpansion(double value);
