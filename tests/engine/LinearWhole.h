// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A whole number slope * v + offset, standing for its values at every whole v >= least at
// once. Handed to the engine's run table (ValueOfRun) as a length 6v + r, it makes the
// engine's own code answer for every period v together, so that the proof reads the very
// function the engine plays with. It answers only what holds for every such v: a question
// whose answer changes with v, or that it cannot answer exactly, is rejected. The head of
// engine/RunValue.h lists what the table may ask of it.

#include "ProofRejection.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace RunProof {

class LinearWhole {
public:
    LinearWhole() = default; // 0

    LinearWhole(std::int64_t slope, std::int64_t offset, std::int64_t least)
        : slope_(Held(slope)), offset_(Held(offset)), least_(least) {
        Require(least >= -Factor && least <= Factor, "a number beyond the arithmetic here");
    }

    std::int64_t Slope() const { return slope_; }
    std::int64_t Offset() const { return offset_; }
    std::int64_t Least() const { return least_; }

    // The value at v = least: the smallest one where the slope is not negative.
    std::int64_t First() const { return Held(slope_ * least_ + offset_); }

    friend LinearWhole operator+(const LinearWhole& x, std::int64_t k) {
        return {x.slope_, Held(x.offset_ + Held(k)), x.least_};
    }
    friend LinearWhole operator-(const LinearWhole& x, std::int64_t k) { return x + -Held(k); }
    // Two lengths read over the same periods, term by term.
    friend LinearWhole operator+(const LinearWhole& x, const LinearWhole& y) {
        RequireSamePeriods(x, y);
        return {Held(x.slope_ + y.slope_), Held(x.offset_ + y.offset_), x.least_};
    }
    friend LinearWhole operator-(const LinearWhole& x, const LinearWhole& y) { return x + -1 * y; }
    friend LinearWhole operator*(std::int64_t k, const LinearWhole& x) {
        Require(k >= -Factor && k <= Factor, "a factor beyond the arithmetic here");
        return {Held(k * x.slope_), Held(k * x.offset_), x.least_};
    }

    // As for whole numbers, where both give one answer for every v: the values must not be
    // negative and m must divide the slope. Then (m s v + c) / m = s v + floor(c / m).
    friend LinearWhole operator/(const LinearWhole& x, std::int64_t m) {
        x.RequireDivisibleBy(m);
        return {x.slope_ / m, FloorDivided(x.offset_, m), x.least_};
    }
    friend LinearWhole operator%(const LinearWhole& x, std::int64_t m) {
        x.RequireDivisibleBy(m);
        return {0, x.offset_ - m * FloorDivided(x.offset_, m), x.least_};
    }

    // Whether x and y are equal, where the answer is the same for every v: with one slope and
    // one least v they differ by a constant.
    friend bool operator==(const LinearWhole& x, const LinearWhole& y) {
        RequireSamePeriods(x, y);
        Require(x.slope_ == y.slope_, "a comparison of lengths that grow apart");
        return x.offset_ == y.offset_;
    }

    // The order against k, where it is the same for every v.
    friend std::strong_ordering operator<=>(const LinearWhole& x, std::int64_t k) {
        if (x.slope_ == 0) {
            return x.offset_ <=> k;
        }
        // Beyond its first value x grows (or falls) without end.
        const std::int64_t first = x.First();
        Require(x.slope_ > 0 ? first > k : first < k, [k] { return ComparedWith(k); });
        return x.slope_ > 0 ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    // The order of x and y, where it is the same for every v: that of x - y against 0.
    friend std::strong_ordering operator<=>(const LinearWhole& x, const LinearWhole& y) {
        return x - y <=> 0;
    }
    friend bool operator==(const LinearWhole& x, std::int64_t k) {
        if (x.slope_ == 0) {
            return x.offset_ == k;
        }
        const std::int64_t rest = Held(k) - x.offset_;
        Require(rest % x.slope_ != 0 || rest / x.slope_ < x.least_,
                [k] { return ComparedWith(k); });
        return false;
    }

    // Its one value, where it has the same value for every v.
    template <std::integral T> explicit operator T() const {
        Require(slope_ == 0 && offset_ >= std::numeric_limits<T>::min() &&
                    offset_ <= std::numeric_limits<T>::max(),
                "a length-dependent whole number taken as one value");
        return static_cast<T>(offset_);
    }

private:
    // Bounds that keep every product and sum above inside 64 bits.
    static constexpr std::int64_t Limit = std::int64_t{1} << 40;
    static constexpr std::int64_t Factor = std::int64_t{1} << 20;

    static std::int64_t Held(std::int64_t n) {
        Require(n >= -Limit && n <= Limit, "a number beyond the arithmetic here");
        return n;
    }

    static void RequireSamePeriods(const LinearWhole& x, const LinearWhole& y) {
        Require(x.least_ == y.least_, "lengths read from different periods on");
    }

    static std::string ComparedWith(std::int64_t k) {
        return "a length-dependent comparison with " + std::to_string(k);
    }

    static std::int64_t FloorDivided(std::int64_t n, std::int64_t m) {
        return n / m - (n % m < 0 ? 1 : 0);
    }

    void RequireDivisibleBy(std::int64_t m) const {
        Require(m > 0 && m <= Factor && slope_ % m == 0,
                "a length divided by a number that is not a divisor of its period");
        Require(slope_ >= 0 && First() >= 0, "a length that may be negative divided");
    }

    std::int64_t slope_ = 0;
    std::int64_t offset_ = 0;
    std::int64_t least_ = 0;
};

} // namespace RunProof
