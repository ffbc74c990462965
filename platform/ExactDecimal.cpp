// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactDecimal.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// A non-negative whole number in base 10^9, least significant limb first.
class BigDecimalInteger {
public:
    explicit BigDecimalInteger(std::uint64_t value) {
        // The loop runs at least once, so zero still gets one limb; ToString relies on there being
        // a last limb.
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // Cannot overflow 64 bits: limb is below 10^9, while factor and carry are below 2^32.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        // The final carry can exceed 10^9, since factors go up to 5^13, so it may need more than
        // one new limb.
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }

    void MultiplyByPowerOfTwo(int exponent) {
        for (; exponent >= 30; exponent -= 30) {
            MultiplyBy(std::uint32_t{1} << 30);
        }
        MultiplyBy(std::uint32_t{1} << exponent);
    }

    void MultiplyByPowerOfFive(int exponent) {
        // 5^13 is the largest power of five that fits in 32 bits.
        constexpr std::uint32_t fivePow13 = 1220703125;
        for (; exponent >= 13; exponent -= 13) {
            MultiplyBy(fivePow13);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 5;
        }
        MultiplyBy(rest);
    }

    std::string ToString() const {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            // Lower limbs need their leading zeros: limbs {5, 1} stand for 1000000005, not 15.
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

ExactDecimal ExactDecimalExpansion(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent2 = -1074; // subnormals: mantissa x 2^-1074
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        // Removes the bias of 1023 and counts the 52 fraction bits as whole: 1.0 becomes 2^52 x
        // 2^-52.
        exponent2 = biasedExponent - 1075;
    }

    // mantissa x 2^-k equals (mantissa x 5^k) x 10^-k: a whole number of digits either way.
    BigDecimalInteger whole(mantissa);
    long long shift10 = 0;
    if (exponent2 >= 0) {
        whole.MultiplyByPowerOfTwo(exponent2);
    } else {
        whole.MultiplyByPowerOfFive(-exponent2);
        shift10 = exponent2;
    }

    ExactDecimal result{whole.ToString(), 0};
    // Must precede the trimming of zeros, because it counts every digit. For 0.5, 2^52 x 5^53 has
    // 53 digits and shift10 is -53, which gives "5" with exponent -1.
    result.exponent10 = static_cast<long long>(result.digits.size()) - 1 + shift10;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}
