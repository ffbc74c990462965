// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunShare.h"
#include "SeatText.h"
#include "TGameEngine.h"

#include <cmath>
#include <cstdint>

// The computer's reply as first written, for comparison only: every legal boundary is
// seated in turn and the whole table evaluated again with a double sum, so one reply costs
// up to seatCount - 3 passes over the seats.
namespace quadratic {

static_assert(TestRules::Woman == int{TGameEngine::Woman} &&
                  TestRules::Man == int{TGameEngine::Man},
              "the engine's seats are read in the tests' codes");

inline std::int32_t Evaluate(const TGameEngine& engine, std::int32_t seatCount, double& value,
                             bool& star) {
    value = 0.0;
    star = false;
    std::int32_t result = 0;
    const auto* seats = engine.Seats.get();
    std::int32_t i = 1;
    for (;;) {
        while (i <= seatCount - 1 && seats[i] != TGameEngine::Empty) {
            ++i;
        }
        if (i > seatCount - 1) {
            return result;
        }
        const std::int32_t start = i;
        while (seats[i] == TGameEngine::Empty) {
            ++i;
        }
        result = -1;
        const TestRules::RunShare share =
            TestRules::ShareOfRun(seats[start - 1], seats[i], i - start);
        star = star != share.star;
        if (share.sign != 0) {
            value += share.sign * std::ldexp(1.0, -share.exponent);
        }
    }
}

inline std::int32_t ChooseComputerMove(TGameEngine& engine, std::int32_t seatCount, double& value,
                                       bool& star) {
    const TGameEngine::PlayerSide side = engine.ComputerSide();
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (!engine.CanSeatCouple(seatCount, b, side)) {
            continue;
        }
        engine.SeatCouple(b, side);
        const std::int32_t result = Evaluate(engine, seatCount, value, star);
        engine.ClearCouple(b);
        const bool won = value == 0.0                       ? !star
                         : side == TGameEngine::FirstPlayer ? value < 0.0
                                                            : value > 0.0;
        if (result == -1 && won) {
            return b;
        }
    }
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (engine.CanSeatCouple(seatCount, b, side)) {
            return b;
        }
    }
    return -1;
}

} // namespace quadratic
