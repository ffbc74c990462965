// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BruteForceSolver.h"
#include "PositionText.h"
#include "Rules.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Positions written as in PositionText.h, moves checked by the solver's own rule.
TEST(BruteForceSolverTest, AgreesWithSmallTablesWorkedByHand) {
    BruteForceSolver solver;
    // No move for anyone.
    EXPECT_FALSE(solver.MoverWins("W.M", true));
    EXPECT_FALSE(solver.MoverWins("W.M", false));
    // Only the second player can seat a couple, and then nobody can.
    EXPECT_FALSE(solver.MoverWins("W..M", true));
    EXPECT_TRUE(solver.MoverWins("W..M", false));
    EXPECT_FALSE(solver.MoverWins("W...M", true));
    EXPECT_TRUE(solver.MoverWins("W...M", false));
    // Six seats: the first player's only move, at 3, leaves "W.MW.M", where neither side
    // can move; the second player's move at 2 leaves the first player nothing.
    EXPECT_TRUE(solver.MoverWins("W....M", true));
    EXPECT_TRUE(solver.MoverWins("W....M", false));
    EXPECT_EQ(Model::LegalBoundaries("W....M", true), (std::vector<int>{3}));
    EXPECT_EQ(Model::LegalBoundaries("W....M", false), (std::vector<int>{2, 3, 4}));
}

// The side that wins with best play, as the position value reads: a value of a side's sign
// wins for that side; zero wins for the side to move with a star and loses without.
bool ValueSaysMoverWins(double value, bool star, bool firstPlayerToMove) {
    if (value > 0.0) {
        return !firstPlayerToMove;
    }
    if (value < 0.0) {
        return firstPlayerToMove;
    }
    return star;
}

class BruteForceOracleTest : public testing::TestWithParam<int> {};

// Every position reachable from the opening, with either side to move, for tables small
// enough to solve outright.
TEST_P(BruteForceOracleTest, EngineAgreesWithTheSolverEverywhere) {
    const int seatCount = GetParam();
    BruteForceSolver solver;
    TGameEngine engine;
    engine.StartGame(seatCount, 0);
    int faults = 0;
    const auto fault = [&faults](const std::string& position, const std::string& what) {
        if (++faults <= 10) {
            ADD_FAILURE() << position << ": " << what;
        }
    };

    for (const std::string& position : BruteForceSolver::ReachablePositions(seatCount)) {
        WritePosition(engine, position);
        double value = 0.0;
        bool star = false;
        const std::int32_t result = engine.EvaluatePosition(seatCount, value, star);
        const bool full = position.find('.') == std::string::npos;
        if (result != (full ? 0 : -1)) {
            fault(position, "evaluation result " + std::to_string(result));
        }

        for (const bool firstToMove : {true, false}) {
            const std::string mover = firstToMove ? "first player" : "second player";
            const bool wins = solver.MoverWins(position, firstToMove);
            if (ValueSaysMoverWins(value, star, firstToMove) != wins) {
                fault(position, "value " + std::to_string(value) + (star ? " with star" : "") +
                                    " misreads the " + mover + " to move, who " +
                                    (wins ? "wins" : "loses"));
            }

            // The computer is the side to move: it must take the smallest winning boundary,
            // or failing that the smallest legal one.
            engine.HumanFirst = firstToMove ? 0 : 1;
            std::int32_t expected = solver.FirstWinningBoundary(position, firstToMove);
            if (expected == -1) {
                const std::vector<int> legal = Model::LegalBoundaries(position, firstToMove);
                expected = legal.empty() ? -1 : legal.front();
            }
            double moveValue = 7.25;
            bool moveStar = true;
            const std::int32_t chosen = engine.ChooseComputerMove(seatCount, moveValue, moveStar);
            if (chosen != expected) {
                fault(position, "the " + mover + " chose " + std::to_string(chosen) + ", not " +
                                    std::to_string(expected));
            }
            if (chosen == -1 && (moveValue != 7.25 || !moveStar)) {
                fault(position, "no move, yet the outputs changed");
            }
            if (PositionText(engine) != position) {
                fault(position, "the choice left " + PositionText(engine));
                WritePosition(engine, position);
            }
        }
    }
    EXPECT_EQ(faults, 0) << "positions at odds with the solver (the first ten above)";
}

INSTANTIATE_TEST_SUITE_P(SeatCounts, BruteForceOracleTest, testing::Range(3, 21),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Seats";
                         });

} // namespace
