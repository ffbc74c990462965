// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactBinary.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Model {

namespace {

// Floor division, for limb positions of negative exponents.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates towards zero, so one is taken off when a remainder is left and the
    // signs differ: -1 by 32 gives 0 - 1 = -1, while -32 by 32 divides evenly and stays -1.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

ExactBinary ExactBinary::PowerOfTwo(std::int64_t exponent, int sign) {
    ExactBinary x;
    x.low_ = FloorDiv(exponent, 32);
    // Floor division keeps this in 0 .. 31 for negative exponents too: exponent -6 gives low_ -1
    // and bit 26.
    const auto bit = static_cast<int>(exponent - 32 * x.low_);
    // One spare limb keeps the sign bit clear.
    x.limbs_ = {std::uint32_t{1} << bit, 0};
    return sign < 0 ? -x : x;
}

ExactBinary ExactBinary::FromDouble(double value) {
    ExactBinary x;
    // Also true for -0.0, which becomes the one zero without a sign; IsNearestDouble therefore
    // checks the sign of a zero separately.
    if (value == 0.0) {
        return x;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent); // fraction in [1/2, 1)
    // Exact: a double's fraction has at most 53 bits, so scaling by 2^64 leaves a whole number
    // below 2^64.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    for (int bit = 0; bit < 64; ++bit) {
        if ((mantissa >> bit & 1) != 0) {
            // Bit 63 weighs 2^(exponent - 1). For 1.0, frexp gives 1/2 and exponent 1, only bit 63
            // is set, and 2^0 is added.
            x += PowerOfTwo(exponent - 64 + bit);
        }
    }
    return value < 0 ? -x : x;
}

std::uint32_t ExactBinary::LimbAt(std::int64_t i) const {
    if (i < low_) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(i - low_);
    return index < limbs_.size() ? limbs_[index] : Extension();
}

// Widens the limbs to hold the absolute positions from .. to - 1, keeping the value.
void ExactBinary::Cover(std::int64_t from, std::int64_t to) {
    // Zero has no position of its own, so it can start wherever the caller needs it.
    if (limbs_.empty()) {
        low_ = from;
    }
    if (from < low_) {
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(low_ - from), 0);
        low_ = from;
    }
    const std::int64_t high = low_ + static_cast<std::int64_t>(limbs_.size());
    if (to > high) {
        // New upper limbs repeat the sign bit; plain zeros would turn a negative number into a
        // large positive one.
        limbs_.resize(limbs_.size() + static_cast<std::size_t>(to - high), Extension());
    }
}

// Drops limbs that carry nothing: zeros at the bottom, sign extension at the top.
void ExactBinary::Trim() {
    while (limbs_.size() >= 2) {
        const std::uint32_t top = limbs_.back();
        const std::uint32_t next = limbs_[limbs_.size() - 2];
        // The top limb may go only if the one below it still shows the same sign. The limbs
        // {0x80000000, 0} keep their zero, as without it the number would read as negative.
        if ((top == 0 && (next >> 31) == 0) || (top == ~std::uint32_t{0} && (next >> 31) != 0)) {
            limbs_.pop_back();
        } else {
            break;
        }
    }
    if (limbs_.size() == 1 && limbs_[0] == 0) {
        limbs_.clear();
    }
    std::size_t zeros = 0;
    while (zeros < limbs_.size() && limbs_[zeros] == 0) {
        ++zeros;
    }
    // Zero must end up without limbs, because Sign() and Negative() recognise it by that alone.
    if (zeros == limbs_.size()) {
        limbs_.clear();
        low_ = 0;
        return;
    }
    if (zeros > 0) {
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(zeros));
        // Each limb dropped at the bottom moves the start up by one, so the remaining limbs keep
        // their weight.
        low_ += static_cast<std::int64_t>(zeros);
    }
}

ExactBinary& ExactBinary::operator+=(const ExactBinary& other) {
    if (other.limbs_.empty()) {
        return *this;
    }
    const std::int64_t otherHigh = other.low_ + static_cast<std::int64_t>(other.limbs_.size());
    const std::int64_t high =
        limbs_.empty() ? otherHigh
                       : std::max(low_ + static_cast<std::int64_t>(limbs_.size()), otherHigh);
    // One limb more than either takes any carry and keeps the sign.
    Cover(limbs_.empty() ? other.low_ : std::min(low_, other.low_), high + 1);
    std::uint64_t carry = 0;
    // Below other.low_ the other number is zero and no carry can arise, so those limbs stay as
    // they are. Cover has already brought low_ down far enough for the index not to be negative.
    for (std::size_t i = static_cast<std::size_t>(other.low_ - low_); i < limbs_.size(); ++i) {
        const std::uint64_t sum =
            std::uint64_t{limbs_[i]} + other.LimbAt(low_ + static_cast<std::int64_t>(i)) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // A carry out of the top limb is discarded, as two's complement requires: 1 + -1 leaves only
    // zero limbs and a carry, and Trim turns those limbs into the empty zero.
    Trim();
    return *this;
}

ExactBinary ExactBinary::operator-() const {
    ExactBinary x = *this;
    if (x.limbs_.empty()) {
        return x;
    }
    x.limbs_.push_back(Extension()); // room for the negation of the most negative number
    // Negation inverts every limb and adds one. The one can enter at the lowest stored limb, since
    // the implied zeros below it would invert to ones and pass the carry straight up.
    std::uint64_t carry = 1;
    for (std::uint32_t& limb : x.limbs_) {
        const std::uint64_t sum = std::uint64_t{static_cast<std::uint32_t>(~limb)} + carry;
        limb = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    x.Trim();
    return x;
}

int ExactBinary::Sign() const {
    return limbs_.empty() ? 0 : Negative() ? -1 : 1;
}

ExactBinary ExactBinary::FloorTo(std::int64_t k) const {
    // Two's complement rounds down when low bits are cleared.
    ExactBinary x = *this;
    const std::int64_t lowest = -k; // the exponent of the lowest bit kept
    const std::int64_t limb = FloorDiv(lowest, 32);
    // No stored limb reaches below the cut, so the number is already a multiple of 2^-k.
    if (x.limbs_.empty() || limb < x.low_) {
        return x;
    }
    // The cut may lie above all stored limbs. Sign extension then supplies the limb to mask: -1
    // with k = -40 becomes -2^40, whereas a small positive number becomes 0.
    x.Cover(x.low_, limb + 1);
    for (std::int64_t i = x.low_; i < limb; ++i) {
        x.limbs_[static_cast<std::size_t>(i - x.low_)] = 0;
    }
    const auto bit = static_cast<int>(lowest - 32 * limb);
    // With k = 1 the lowest bit kept is 2^-1, which is bit 31 of limb -1: 2.75 becomes 2.5 and
    // -2.75 becomes -3.
    x.limbs_[static_cast<std::size_t>(limb - x.low_)] &= ~std::uint32_t{0} << bit;
    x.Trim();
    return x;
}

std::vector<std::uint32_t> ExactBinary::WholeMagnitude() const {
    ExactBinary m = Magnitude();
    // A number starting above position 0 is filled with zero limbs down to it: 2^40 has low_ 1 and
    // gets a zero limb below its 256. The top limb can be zero, kept for the sign, and the value
    // zero gives an empty vector.
    m.Cover(std::min<std::int64_t>(m.low_, 0), m.low_ + static_cast<std::int64_t>(m.limbs_.size()));
    return m.limbs_;
}

std::int64_t ExactBinary::LowestExponent() const {
    // Matches WholeMagnitude() for negative numbers too: the lowest stored limb is not zero, and
    // negating it leaves it non-zero, so Magnitude() has the same low_.
    return 32 * std::min<std::int64_t>(low_, 0);
}

std::string ExactBinary::Text() const {
    if (Negative()) {
        // The set bits of a negative number are not its powers of two, so the negated number is
        // written: -3 gives "-(2^1 + 2^0)".
        return "-(" + (-*this).Text() + ")";
    }
    std::string text;
    int terms = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        for (int bit = 31; bit >= 0; --bit) {
            if ((limbs_[i] >> bit & 1) == 0) {
                continue;
            }
            if (++terms > 6) {
                return text + " + ...";
            }
            const std::int64_t exponent = 32 * (low_ + static_cast<std::int64_t>(i)) + bit;
            text += (text.empty() ? "2^" : " + 2^") + std::to_string(exponent);
        }
    }
    return text.empty() ? "0" : text;
}

bool IsNearestDouble(const ExactBinary& exact, double r) {
    if (!std::isfinite(r)) {
        return false;
    }
    const ExactBinary distance = (exact - ExactBinary::FromDouble(r)).Magnitude();
    for (const double direction : {HUGE_VAL, -HUGE_VAL}) {
        const double neighbour = std::nextafter(r, direction);
        // The largest finite double has an infinite neighbour, which is no candidate and has no
        // exact value to compare.
        if (!std::isfinite(neighbour)) {
            continue;
        }
        const ExactBinary other = (exact - ExactBinary::FromDouble(neighbour)).Magnitude();
        const int order = Compare(distance, other);
        // The lowest bit of the encoding is the last bit of the significand, and adjacent doubles
        // differ in it, so a tie accepts just one of them. 2^53 + 1 is equally far from 2^53 and
        // 2^53 + 2; the first is even and passes.
        if (order > 0 || (order == 0 && (std::bit_cast<std::uint64_t>(r) & 1) != 0)) {
            return false;
        }
    }
    // An exact value of zero needs +0.0, a tiny negative one needs -0.0.
    return r != 0.0 || std::signbit(r) == (exact.Sign() < 0);
}

} // namespace Model
