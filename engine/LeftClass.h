// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

// The computer's trials in one run, a class at a time: the boundaries inside the run whose
// left pieces have one length mod 6. What a trial leaves depends on its two pieces, and
// along a class both keep their lengths mod 6, so whether each has a number, and what
// stars they add, stay the same, while the left number halves twice per step and the right
// one doubles twice (run values halve every six seats). Plain arithmetic on lengths, apart
// from the engine's state, so that the tests can hold it to these claims.

// The boundaries inside a run of `length` seats whose left piece is first + 6j long (first
// in 1 .. 6, j = 0 .. steps), both pieces non-empty. The pieces' numbers 2^-((left-1)/3)
// and 2^-((right-1)/3) add up to a sum that falls to its least at the turn, the step where
// their exponents are closest, and rises after it; either number alone, or none, is
// monotone throughout.
struct LeftClass {
    std::int32_t first = 0;
    std::int32_t steps = -1; // none inside the run
    std::int32_t turn = 0;

    LeftClass(std::int32_t length, std::int32_t firstLeft) : first(firstLeft) {
        const std::int32_t lastLeft = length - 3;
        if (first <= lastLeft) {
            steps = (lastLeft - first) / 6;
            const std::int32_t apart = (length - 3 - first) / 3 - (first - 1) / 3;
            turn = apart <= 0 ? 0 : std::min(steps, (apart + 2) / 4);
        }
    }
    std::int32_t Left(std::int32_t j) const { return first + 6 * j; }
};

// The first of lo .. hi where holds is true, given that its true ones are the first or the
// last ones of the stretch: two looks at the ends, then a binary search.
template <typename Holds>
std::optional<std::int32_t> FirstTrue(Holds holds, std::int32_t lo, std::int32_t hi) {
    if (lo > hi) {
        return std::nullopt;
    }
    if (holds(lo)) {
        return lo;
    }
    if (lo == hi || !holds(hi)) {
        return std::nullopt;
    }
    // False at lo, true at hi.
    while (hi - lo > 1) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}
