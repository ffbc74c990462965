// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The syntax of a typed whole number, as a small state machine of its own, for checking the
// program's conversion: leading blanks, an optional sign, then decimal digits that fit a signed
// 32-bit integer, or one of the prefixes $ x X 0x 0X and hexadecimal digits that fit 32 bits
// (taken as a two's-complement pattern, which a minus sign negates with wrap-around).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace WholeNumberModel {

inline bool IsDecimal(char16_t c) {
    return c >= u'0' && c <= u'9';
}
inline bool IsHex(char16_t c) {
    return IsDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
inline bool IsHexMark(char16_t c) {
    return c == u'$' || c == u'x' || c == u'X';
}

inline int DigitValue(char16_t c) {
    if (IsDecimal(c)) {
        return c - u'0';
    }
    return (c | 0x20) - u'a' + 10;
}

// Drops leading zeros, keeping one digit at least.
inline std::u16string Significant(std::u16string digits) {
    const auto first = digits.find_first_not_of(u'0');
    return first == std::u16string::npos ? std::u16string(u"0") : digits.substr(first);
}

// Decimal digits against a limit given as digits: longer is larger, equal length compares
// lexicographically.
inline bool NotAbove(const std::u16string& digits, std::u16string_view limit) {
    if (digits.size() != limit.size()) {
        return digits.size() < limit.size();
    }
    return std::u16string_view(digits) <= limit;
}

inline std::optional<std::int32_t> Parse(std::u16string_view text) {
    enum class State { Blanks, Signed, Zero, Decimal, HexMark, Hex };
    State state = State::Blanks;
    bool negative = false;
    std::u16string digits;
    for (char16_t c : text) {
        switch (state) {
        case State::Blanks:
            if (c == u' ') {
                continue;
            }
            if (c == u'+' || c == u'-') {
                negative = c == u'-';
                state = State::Signed;
                continue;
            }
            [[fallthrough]];
        case State::Signed:
            if (c == u'0') {
                state = State::Zero;
                digits += c;
            } else if (IsDecimal(c)) {
                state = State::Decimal;
                digits += c;
            } else if (IsHexMark(c)) {
                state = State::HexMark;
            } else {
                return std::nullopt;
            }
            break;
        case State::Zero:
            if (c == u'x' || c == u'X') {
                digits.clear();
                state = State::HexMark;
                break;
            }
            [[fallthrough]];
        case State::Decimal:
            if (!IsDecimal(c)) {
                return std::nullopt;
            }
            digits += c;
            state = State::Decimal;
            break;
        case State::HexMark:
        case State::Hex:
            if (!IsHex(c)) {
                return std::nullopt;
            }
            digits += c;
            state = State::Hex;
            break;
        }
    }

    if (state == State::Zero || state == State::Decimal) {
        const std::u16string d = Significant(digits);
        if (!NotAbove(d, negative ? u"2147483648" : u"2147483647")) {
            return std::nullopt;
        }
        std::int64_t magnitude = 0;
        for (char16_t c : d) {
            magnitude = magnitude * 10 + DigitValue(c);
        }
        return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    }
    if (state == State::Hex) {
        const std::u16string d = Significant(digits);
        if (d.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t pattern = 0;
        for (char16_t c : d) {
            pattern = pattern * 16 + static_cast<std::uint32_t>(DigitValue(c));
        }
        if (negative) {
            pattern = ~pattern + 1;
        }
        return static_cast<std::int32_t>(pattern);
    }
    return std::nullopt; // empty, blanks only, a lone sign or a prefix without digits
}

} // namespace WholeNumberModel
