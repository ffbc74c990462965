// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The general number format with 15 significant digits in which values are shown:
// rounded to nearest with ties away from zero, the shortest text (no trailing zeros, no
// separator for a whole number), a leading '-' for a negative value, fixed notation when
// 0.0001 <= |rounded value| < 10^15 and scientific notation otherwise ("6.103515625E-5",
// "1E15": one digit, the separator only if more digits follow, 'E', '-' only for a negative
// exponent, the exponent without leading zeros). Zero, negative zero included, is "0";
// infinities and NaN are "INF", "-INF" and "NAN".
inline constexpr int generalFormatDigits = 15;

std::u16string FormatGeneralFloat(double value, char16_t decimalSeparator);

// The same format for a value given in decimal: value = (negative ? -1 : 1) x d1.d2d3... x
// 10^exponent10, where digits holds d1 d2 d3 ... (ASCII '0'-'9', any number of them). Leading
// zeros shift the value as written ("05" with exponent 0 is 0.5); more than 15 significant
// digits are rounded as above; digits of only zeros, or none, mean zero.
// Throws std::invalid_argument for a character other than a digit and std::out_of_range when
// |exponent10| exceeds 10^18.
std::u16string FormatGeneralDecimal(bool negative, std::string_view digits, long long exponent10,
                                    char16_t decimalSeparator);
