// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The whole-number syntax accepted for typed numbers such as the seat count:
// leading blanks (U+0020 only), an optional '+' or '-', then either decimal digits whose value
// fits a signed 32-bit integer, or one of the prefixes "$", "x", "X", "0x", "0X" followed by
// hexadecimal digits whose value fits 32 bits unsigned. A hexadecimal value is taken as a 32-bit
// two's-complement pattern ("$FFFFFFFF" is -1) and a '-' negates it with wrap-around.
// Nothing may follow the digits. Returns no value for any other text.
std::optional<std::int32_t> ParseWholeNumber(std::u16string_view text);
