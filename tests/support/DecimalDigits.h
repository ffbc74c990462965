// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace TestDigits {

// The decimal digits of m * 5^times, most significant first, by schoolbook multiplication: the
// exact decimal expansion of m * 2^-times is these digits times 10^-times.
std::string TimesPowerOfFive(std::uint64_t m, int times);

} // namespace TestDigits
