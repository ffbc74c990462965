// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "PositionText.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// What the caller's value and star hold before the call; a result of -1 must leave them.
constexpr double SentinelValue = 7.25;
constexpr bool SentinelStar = true;

struct MoveCase {
    const char* position;
    std::int32_t humanFirst; // 1: the computer is the second player, 0: the first
    std::int32_t boundary;
    double value; // what the last trial left, or the sentinel
    bool star;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.position << (c.humanFirst == 1 ? " computer second" : " computer first");
}

std::string Name(const MoveCase& c) {
    return TestRules::PositionName(c.position) +
           (c.humanFirst == 1 ? "_ComputerSecond" : "_ComputerFirst");
}

class ChooseComputerMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ChooseComputerMoveTest, ChoosesTheBoundaryAndLeavesTheLastTrialsValue) {
    const MoveCase& c = GetParam();
    TGameEngine engine;
    LoadPosition(engine, c.position, c.humanFirst);
    double value = SentinelValue;
    bool star = SentinelStar;
    EXPECT_EQ(engine.ChooseComputerMove(engine.SeatCount, value, star), c.boundary);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(star, c.star);
    EXPECT_EQ(PositionText(engine), c.position) << "choosing a move changed the seats";
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChooseComputerMoveTest,
    testing::Values(
        // No boundary in range at all: no trial, the outputs stay as passed.
        MoveCase{"W.M", 1, -1, SentinelValue, SentinelStar},
        MoveCase{"W.M", 0, -1, SentinelValue, SentinelStar},
        // The only move fills the table: refused as a trial, taken as the first legal one.
        MoveCase{"W..M", 1, 2, 0.0, false},
        // Legal nowhere for the first player.
        MoveCase{"W..M", 0, -1, SentinelValue, SentinelStar},
        MoveCase{"W...M", 0, -1, SentinelValue, SentinelStar}, MoveCase{"W...M", 1, 2, 0.0, false},
        // Zero with a star is refused, zero without one taken.
        MoveCase{"W.....M", 1, 3, 0.0, false},
        // Nothing wins: the first legal boundary, with the outputs of the trial at 7.
        MoveCase{"W.......M", 1, 2, 0.0, true},
        // 4 is barred; 5 wins and 9 is never tried.
        MoveCase{"WWM...MW..M", 1, 5, 1.0, false},
        // Only 7 and 11 are legal; 7 leaves a star, 11 a value of the first player's sign.
        MoveCase{"W.MWWM..WM...M", 0, 11, -1.0, false},
        // Positive values never win for the first player.
        MoveCase{"WWM......M", 0, 4, 0.0, true}),
    NameOfCase());

} // namespace
