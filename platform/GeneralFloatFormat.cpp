// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralFloatFormat.h"

#include "ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Turns a number into text in two steps that both entry points share: RoundSignificant cuts the
// digit string to the precision and may raise the exponent, then LayOut picks the notation from
// that rounded exponent. A double first becomes its exact decimal expansion; digits given by the
// caller are checked and stripped of leading zeros instead. Zero is answered before these steps,
// because LayOut reads the first digit and needs at least one.
constexpr long long exponentLimit = 1'000'000'000'000'000'000LL;

// Smallest and largest decimal exponents written in fixed notation.
constexpr long long fixedFrom = -4;
constexpr long long fixedTo = generalFormatDigits - 1;

void AppendAscii(std::u16string& text, std::string_view ascii) {
    text.append(ascii.begin(), ascii.end());
}

void AppendZeros(std::u16string& text, long long count) {
    text.append(static_cast<std::size_t>(count), u'0');
}

// Rounds the significant digits to at most generalFormatDigits, half away from zero; a carry
// out of the first digit raises the exponent. Returns digits without trailing zeros.
std::string RoundSignificant(std::string digits, long long& exponent10) {
    if (digits.size() > generalFormatDigits) {
        // The first dropped digit alone decides: '5' or more is at least half, whatever follows
        // it.
        const bool roundUp = digits[generalFormatDigits] >= '5';
        digits.resize(generalFormatDigits);
        if (roundUp) {
            auto digit = digits.rbegin();
            while (digit != digits.rend() && *digit == '9') {
                *digit++ = '0';
            }
            if (digit == digits.rend()) {
                // All digits were nines: "9999999999999996" with exponent 15 becomes a 1 and
                // fourteen zeros with exponent 16, later stripped to "1".
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent10;
            } else {
                ++*digit;
            }
        }
    }
    // A nonzero first digit survives this, so the result is not empty.
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

std::u16string LayOut(bool negative, const std::string& digits, long long exponent10,
                      char16_t separator) {
    std::u16string text;
    if (negative) {
        text += u'-';
    }
    const auto count = static_cast<long long>(digits.size());
    const std::string_view all(digits);
    // Testing the rounded exponent matters at the edge: 999999999999999.5 starts with exponent 14
    // but rounds up to "1E15".
    if (exponent10 < fixedFrom || exponent10 > fixedTo) {
        text += static_cast<char16_t>(all.front());
        if (count > 1) {
            text += separator;
            AppendAscii(text, all.substr(1));
        }
        text += u'E';
        if (exponent10 < 0) {
            text += u'-';
        }
        AppendAscii(text, std::to_string(exponent10 < 0 ? -exponent10 : exponent10));
    } else if (exponent10 < 0) {
        text += u'0';
        text += separator;
        // Digits "25" with exponent -3 get two zeros after the separator: 0.0025.
        AppendZeros(text, -exponent10 - 1);
        AppendAscii(text, all);
    } else {
        const long long wholeDigits = exponent10 + 1;
        AppendAscii(text, all.substr(0, static_cast<std::size_t>(std::min(count, wholeDigits))));
        if (count > wholeDigits) {
            text += separator;
            AppendAscii(text, all.substr(static_cast<std::size_t>(wholeDigits)));
        } else {
            // Digits "12" with exponent 3 need four whole digits, so two zeros follow: 1200.
            AppendZeros(text, wholeDigits - count);
        }
    }
    return text;
}

} // namespace

std::u16string FormatGeneralFloat(double value, char16_t decimalSeparator) {
    if (std::isnan(value)) {
        return u"NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-INF" : u"INF";
    }
    if (value == 0) {
        return u"0";
    }
    ExactDecimal exact = ExactDecimalExpansion(value);
    // Rounding changes exact.exponent10 by reference, so it must finish before LayOut reads the
    // exponent.
    const std::string digits = RoundSignificant(std::move(exact.digits), exact.exponent10);
    return LayOut(std::signbit(value), digits, exact.exponent10, decimalSeparator);
}

std::u16string FormatGeneralDecimal(bool negative, std::string_view digits, long long exponent10,
                                    char16_t decimalSeparator) {
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw std::invalid_argument("FormatGeneralDecimal: digits must be '0' to '9'");
    }
    // The limit leaves room in a long long for the shift by leading zeros, the carry and the
    // negation in LayOut.
    if (exponent10 > exponentLimit || exponent10 < -exponentLimit) {
        throw std::out_of_range("FormatGeneralDecimal: exponent out of range");
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        // The sign is dropped here, so a negative zero reads "0".
        return u"0";
    }
    // Done before rounding, so that leading zeros do not use up significant digits.
    exponent10 -= static_cast<long long>(first);
    const std::string rounded = RoundSignificant(std::string(digits.substr(first)), exponent10);
    return LayOut(negative, rounded, exponent10, decimalSeparator);
}
