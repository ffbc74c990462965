// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LeftClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Checks LeftClass and FirstTrue against brute force. For every length up to 200, the left sizes
// of the six classes must together cover 1 to length - 3 with no gap or repeat; below 4 seats that
// range is empty, so no class may yield a step. The second test then relies on those bounds when
// it compares the sums at neighbouring steps around turn. The last one runs FirstTrue on every
// prefix and suffix of small ranges and counts its looks.
TEST(LeftClassTest, TheSixClassesTakeEachBoundaryInsideARunOnce) {
    for (std::int32_t length = 1; length <= 200; ++length) {
        std::vector<int> taken(static_cast<std::size_t>(length), 0);
        for (std::int32_t first = 1; first <= 6; ++first) {
            const LeftClass c(length, first);
            for (std::int32_t j = 0; j <= c.steps; ++j) {
                ASSERT_GE(c.Left(j), 1);
                ASSERT_LE(c.Left(j), length - 3);
                ++taken[static_cast<std::size_t>(c.Left(j))];
            }
        }
        for (std::int32_t left = 1; left <= length - 3; ++left) {
            EXPECT_EQ(taken[static_cast<std::size_t>(left)], 1)
                << length << " seats, left " << left;
        }
    }
}

// The pieces' two numbers, 2^-((piece - 1) / 3) each, in units of 2^-62: exact while both
// exponents stay below 62, that is for runs of up to 180 seats.
std::uint64_t BothNumbers(std::int32_t length, std::int32_t left) {
    // Two seats lie between the pieces, and left must be 1 to length - 3 so that neither shift
    // passes 62. With length 10 and left 3, right is 5 and the sum is 2^62 + 2^61.
    const std::int32_t right = length - 2 - left;
    return (std::uint64_t{1} << (62 - (left - 1) / 3)) +
           (std::uint64_t{1} << (62 - (right - 1) / 3));
}

TEST(LeftClassTest, TheSumOfBothNumbersFallsToTheTurnAndRisesAfterIt) {
    for (std::int32_t length = 4; length <= 180; ++length) {
        for (std::int32_t first = 1; first <= 6; ++first) {
            const LeftClass c(length, first);
            // A class without steps may have a negative steps, and its turn must then be at most
            // 0.
            ASSERT_LE(c.turn, std::max(c.steps, 0));
            for (std::int32_t j = 0; j < c.steps; ++j) {
                const std::uint64_t here = BothNumbers(length, c.Left(j));
                const std::uint64_t next = BothNumbers(length, c.Left(j + 1));
                // Equal neighbours pass on both sides, so the sum at turn is a minimum but perhaps
                // not the only one.
                if (j < c.turn) {
                    EXPECT_LE(next, here) << length << " seats, left " << c.Left(j);
                } else {
                    EXPECT_GE(next, here) << length << " seats, left " << c.Left(j);
                }
            }
        }
    }
}

TEST(LeftClassTest, FirstTrueFindsTheFirstOfEveryPrefixAndSuffixInFewLooks) {
    for (std::int32_t lo = 0; lo <= 2; ++lo) {
        // Starting at lo - 1 includes the empty range, where any look at all fails the bounds in
        // holds.
        for (std::int32_t hi = lo - 1; hi <= 40; ++hi) {
            const double size = static_cast<double>(hi - lo + 1);
            // Five places allow 2 + 3 = 5 looks; sizes 0 and 1 skip the logarithm, which has no
            // finite value at 0.
            const int mostLooks = 2 + (size > 1 ? static_cast<int>(std::ceil(std::log2(size))) : 0);
            // The two extremes of k make the predicate true everywhere or nowhere.
            for (std::int32_t k = lo; k <= hi + 1; ++k) {
                for (const bool suffix : {true, false}) {
                    int looks = 0;
                    const auto holds = [&](std::int32_t j) {
                        ++looks;
                        EXPECT_GE(j, lo);
                        EXPECT_LE(j, hi);
                        return suffix ? j >= k : j < k;
                    };
                    std::optional<std::int32_t> expected;
                    if (suffix && k <= hi) {
                        expected = k;
                    }
                    if (!suffix && k > lo) {
                        expected = lo;
                    }
                    EXPECT_EQ(FirstTrue(holds, lo, hi), expected)
                        << lo << " .. " << hi << (suffix ? ", true from " : ", true below ") << k;
                    EXPECT_LE(looks, mostLooks);
                }
            }
        }
    }
}

} // namespace
