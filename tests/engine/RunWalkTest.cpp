// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunValue.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

namespace {

using Seats = std::vector<TGameEngine::SeatCode>;

// Random codes between an occupied first and last seat, empty about as often as taken, with
// long stretches of one kind now and then so that runs cross the 64-seat blocks.
Seats RandomSeats(std::int32_t n, std::mt19937_64& rng) {
    Seats seats(static_cast<std::size_t>(n), TGameEngine::Empty);
    for (std::int32_t i = 0; i < n;) {
        // One draw in eight asks for a stretch of up to 199 further seats, the others for at most
        // 3. The loop below always writes one seat more than this, so a draw of 0 still moves on.
        const auto stretch = static_cast<std::int32_t>(rng() % 8 == 0 ? rng() % 200 : rng() % 4);
        const auto code = static_cast<TGameEngine::SeatCode>(rng() % 3);
        for (std::int32_t end = std::min(n, i + 1 + stretch); i < end; ++i) {
            // A taken stretch draws woman or man anew for each seat, so the seats beside a run
            // vary in kind.
            seats[static_cast<std::size_t>(i)] =
                code == TGameEngine::Empty ? TGameEngine::Empty
                                           : static_cast<TGameEngine::SeatCode>(1 + rng() % 2);
        }
    }
    // The ends are set last, over whatever the loop put there, because RunsByPlainScan relies on
    // both being taken.
    seats.front() = TGameEngine::Woman;
    seats.back() = TGameEngine::Man;
    return seats;
}

using RunTuple = std::tuple<std::int32_t, std::int32_t, int, int>;

// A run begins where an empty seat follows a taken one: "W..M" gives the single tuple (1, 2,
// Woman, Man).
std::vector<RunTuple> RunsByPlainScan(const Seats& seats) {
    std::vector<RunTuple> runs;
    const auto n = static_cast<std::int32_t>(seats.size());
    for (std::int32_t i = 1; i < n; ++i) {
        if (seats[i] == TGameEngine::Empty && seats[i - 1] != TGameEngine::Empty) {
            std::int32_t end = i;
            // No bounds check is needed here, as the taken last seat stops the loop.
            while (seats[end] == TGameEngine::Empty) {
                ++end;
            }
            runs.emplace_back(i, end - i, seats[i - 1], seats[end]);
        }
    }
    return runs;
}

TEST(RunWalkTest, FindsTheRunsAPlainScanFinds) {
    std::mt19937_64 rng(64);
    // Most sizes lie just around multiples of 64, where a run may end at, start at or cross a
    // block edge.
    for (const std::int32_t n :
         {3, 4, 5, 63, 64, 65, 66, 127, 128, 129, 130, 191, 192, 193, 1000, 4099}) {
        for (int round = 0; round < 20; ++round) {
            const Seats seats = RandomSeats(n, rng);
            std::vector<RunTuple> walked;
            ForEachRun(seats.data(), n, [&walked](const SeatRun& run) {
                walked.emplace_back(run.start, run.length, run.left, run.right);
            });
            // Comparing whole vectors also holds the walk to ascending order and to reporting no
            // run twice.
            EXPECT_EQ(walked, RunsByPlainScan(seats)) << n << " seats, round " << round;
        }
    }
}

// A mask of empty seats for a block of 64: scattered bits, one stretch, none or all.
std::uint64_t RandomMask(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0:
        return rng();
    case 1: {
        const auto from = static_cast<int>(rng() % 64);
        const auto length = 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(64 - from));
        const std::uint64_t ones =
            length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
        return ones << from;
    }
    case 2:
        return rng() % 2 == 0 ? 0 : ~std::uint64_t{0};
    default:
        return rng() & rng() & rng();
    }
}

// The seats of a block drawn from the mask first: seat k is empty exactly where bit k is set,
// and holds a man or a woman elsewhere.
Seats SeatsOfMask(std::uint64_t mask, std::mt19937_64& rng) {
    Seats seats(64, TGameEngine::Empty);
    for (std::size_t k = 0; k < 64; ++k, mask >>= 1) {
        if ((mask & 1) == 0) {
            seats[k] = rng() % 2 == 0 ? TGameEngine::Man : TGameEngine::Woman;
        }
    }
    return seats;
}

TEST(RunWalkTest, ReadsTheEmptySeatsOfABlockEitherWay) {
    std::mt19937_64 rng(4);
    for (int round = 0; round < 200; ++round) {
        const std::uint64_t expected = RandomMask(rng);
        const Seats seats = SeatsOfMask(expected, rng);
        EXPECT_EQ(EmptySeatBits(seats.data(), 64), expected);
        EXPECT_EQ(EmptySeatBitsPlain(seats.data(), 64), expected);
        EXPECT_EQ(EmptySeatBits(seats.data(), 17), expected & ((std::uint64_t{1} << 17) - 1));
    }
}

} // namespace
