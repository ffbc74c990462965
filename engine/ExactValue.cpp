// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

void ExactValue::Reserve(std::size_t oneBitRuns) {
    runs_.reserve(oneBitRuns);
}

int ExactValue::SignWith(std::span<const DyadicTerm> terms) const {
    if (terms.empty()) {
        return sign_;
    }
    if (terms.size() > MaxExtraTerms) {
        throw std::length_error("ExactValue::SignWith: too many terms");
    }
    // Terms that together stay below the leading bit of this value cannot change its sign:
    // c terms of at most 2^-k are below 2^-p once k >= p + bit_width(c).
    std::int64_t mostSignificant = terms.front().exponent;
    for (const DyadicTerm& t : terms) {
        mostSignificant = std::min<std::int64_t>(mostSignificant, t.exponent);
    }
    const auto margin = static_cast<std::int64_t>(std::bit_width(terms.size()));
    if (sign_ != 0 && mostSignificant >= LeadingPosition() + margin) {
        return sign_;
    }

    std::array<DyadicTerm, MaxExtraTerms> extra{};
    const std::size_t extraCount = terms.size();
    for (std::size_t i = 0; i < extraCount; ++i) {
        std::size_t j = i;
        for (; j > 0 && extra[j - 1].exponent > terms[i].exponent; --j) {
            extra[j] = extra[j - 1];
        }
        extra[j] = terms[i];
    }

    // Walk the digits of this value and the extra terms together from the most significant
    // end, holding the sum so far as a * 2^-position. What is left further down is less
    // than 2^-position for the digits (distinct positions) plus 2^-(position + 1) for each
    // extra term, so once 2|a| >= 2 + (extra terms left) the sign is that of a. Without
    // extra terms in play that takes at most three digits, so the walk is short.
    constexpr std::int64_t none = std::numeric_limits<std::int64_t>::max();
    const std::size_t digitCount = 2 * runs_.size();
    std::size_t digit = 0;
    std::size_t next = 0;
    std::int64_t a = 0;
    std::int64_t position = 0;
    for (;;) {
        const std::int64_t digitAt = digit < digitCount ? DigitPosition(digit) : none;
        const std::int64_t extraAt = next < extraCount ? extra[next].exponent : none;
        const std::int64_t at = std::min(digitAt, extraAt);
        if (at == none) {
            return a > 0 ? 1 : a < 0 ? -1 : 0;
        }
        if (a != 0) {
            // |a| <= 1 + MaxExtraTerms / 2 here; far enough down nothing can catch up.
            if (at - position > 40) {
                return a > 0 ? 1 : -1;
            }
            a *= std::int64_t{1} << (at - position);
        }
        position = at;
        if (digitAt == at) {
            a += DigitSign(digit);
            ++digit;
        }
        for (; next < extraCount && extra[next].exponent == at; ++next) {
            a += extra[next].sign;
        }
        const auto left = static_cast<std::int64_t>(extraCount - next);
        if (2 * std::abs(a) >= 2 + left) {
            return a > 0 ? 1 : -1;
        }
        if (a == 0 && left == 0) {
            return digit < digitCount ? DigitSign(digit) : 0;
        }
    }
}

double ExactValue::ToDouble() const {
    if (runs_.empty()) {
        return 0.0;
    }
    // Keep the bits from the leading one down to the 53rd, or to 2^-1074 if that comes
    // first; the bit after them rounds, the rest only breaks ties.
    const std::int64_t top = runs_.front().first;
    const std::int64_t lowest = std::min<std::int64_t>(top + 52, 1074);
    std::uint64_t mantissa = 0;
    bool half = false;
    for (const OneBits& run : runs_) {
        if (run.first > lowest + 1) {
            break;
        }
        const std::int64_t from = std::max<std::int64_t>(run.first, top);
        const std::int64_t to = std::min<std::int64_t>(run.last, lowest);
        for (std::int64_t p = from; p <= to; ++p) {
            mantissa |= std::uint64_t{1} << (lowest - p);
        }
        if (run.first <= lowest + 1 && run.last >= lowest + 1) {
            half = true;
        }
    }
    const bool beyond = runs_.back().last > lowest + 1;
    if (half && (beyond || (mantissa & 1) != 0)) {
        ++mantissa;
    }
    const double magnitude = std::ldexp(static_cast<double>(mantissa), static_cast<int>(-lowest));
    return sign_ < 0 ? -magnitude : magnitude;
}

bool ExactValue::IsDouble() const {
    if (runs_.empty()) {
        return true;
    }
    const std::int64_t top = runs_.front().first;
    const std::int64_t bottom = runs_.back().last;
    return bottom - top <= 52 && bottom <= 1074 && top >= -1023;
}

int ExactValue::CompareMagnitude(std::uint64_t mantissa, std::int64_t exponent) const {
    // The other number as runs of ones too, then the first difference from the top decides.
    std::array<OneBits, 32> other{};
    std::size_t otherCount = 0;
    for (int bit = 63; bit >= 0;) {
        if ((mantissa >> bit & 1) == 0) {
            --bit;
            continue;
        }
        int end = bit;
        while (end > 0 && (mantissa >> (end - 1) & 1) != 0) {
            --end;
        }
        other[otherCount++] = {static_cast<std::int32_t>(exponent - bit),
                               static_cast<std::int32_t>(exponent - end)};
        bit = end - 1;
    }
    std::size_t i = 0;
    for (; i < runs_.size() && i < otherCount; ++i) {
        const OneBits& mine = runs_[i];
        const OneBits& theirs = other[i];
        if (mine.first != theirs.first) {
            return mine.first < theirs.first ? 1 : -1;
        }
        if (mine.last != theirs.last) {
            return mine.last > theirs.last ? 1 : -1;
        }
    }
    if (runs_.size() != otherCount) {
        return i < runs_.size() ? 1 : -1;
    }
    return 0;
}
