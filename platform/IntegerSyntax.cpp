// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerSyntax.h"

namespace {

// Reads text from the left into a signed 32-bit integer: ParseWholeNumber drops blanks, then one
// sign, then looks for a hexadecimal prefix, and passes the rest with the sign to ParseHex or
// ParseDecimal. Both build the value digit by digit in 64 bits and return no value when no digits
// are left or a character is not a digit.
int DecimalDigitValue(char16_t c) {
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Length of the hexadecimal prefix at the start of the text, 0 when there is none.
std::size_t HexPrefixLength(std::u16string_view text) {
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        return 2;
    }
    if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X')) {
        return 1;
    }
    return 0;
}

std::optional<std::int32_t> ParseHex(std::u16string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char16_t c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value cannot overflow 64 bits however long the text is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    auto pattern = static_cast<std::uint32_t>(value);
    if (negative) {
        // Unsigned subtraction wraps: "-$1" gives -1 and "-$FFFFFFFF" gives 1.
        pattern = 0u - pattern;
    }
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::u16string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    // The magnitude of the most negative value is one more than that of the most positive.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char16_t c : digits) {
        const int digit = DecimalDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    // Negated while still 64 bits wide, since 2147483648 does not fit the result type before the
    // sign is applied.
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> ParseWholeNumber(std::u16string_view text) {
    while (text.starts_with(u' ')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (text.starts_with(u'+') || text.starts_with(u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // The sign comes before the prefix: "-$10" is -16, while "$-10" fails at the '-'.
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        return ParseHex(text.substr(prefix), negative);
    }
    return ParseDecimal(text, negative);
}
