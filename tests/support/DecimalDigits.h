// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Decimal.h"

#include <cstdint>
#include <string>

// Kept only for tests/window/PlayTest.cpp until it reads model/Decimal.h itself.
namespace TestDigits {

// The decimal digits of m * 5^times, most significant first.
inline std::string TimesPowerOfFive(std::uint64_t m, int times) {
    Model::ExactBinary x;
    for (int bit = 0; bit < 64; ++bit) {
        if ((m >> bit & 1) != 0) {
            x += Model::ExactBinary::PowerOfTwo(bit - times);
        }
    }
    const Model::DecimalText exact = Model::ExactDecimal(x);
    const auto length = static_cast<std::size_t>(exact.exponent10 + times + 1);
    return exact.digits + std::string(length - exact.digits.size(), '0');
}

} // namespace TestDigits
