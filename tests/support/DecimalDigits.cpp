// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DecimalDigits.h"

#include <vector>

namespace TestDigits {

// Multiplies by five in place on a vector of decimal digits, so the result may outgrow 64 bits; an
// m of 0 gives an empty string.
std::string TimesPowerOfFive(std::uint64_t m, int times) {
    std::vector<int> digits; // least significant first
    for (; m > 0; m /= 10) {
        digits.push_back(static_cast<int>(m % 10));
    }
    for (int t = 0; t < times; ++t) {
        int carry = 0;
        for (int& d : digits) {
            const int product = d * 5 + carry;
            d = product % 10;
            carry = product / 10;
        }
        // The carry left over becomes the new top digit: 25 turns into 5, then 2 * 5 + 2 = 12
        // leaves 2, and the 1 is appended for 125.
        for (; carry > 0; carry /= 10) {
            digits.push_back(carry % 10);
        }
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        text += static_cast<char>('0' + *it);
    }
    return text;
}

} // namespace TestDigits
