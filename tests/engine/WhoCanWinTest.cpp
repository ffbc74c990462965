// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Who can win a game at all, by the seat count alone: the rule the README and the manual
// page give a player, held against the solver, the run table and whole games played well.
#include "WhoCanWin.h"
#include "BruteForceSolver.h"
#include "CaseName.h"
#include "PositionText.h"
#include "Rules.h"
#include "RunValue.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using WhoCanWin::FirstPlayerWins;

std::string Opening(int seatCount) {
    return "W" + std::string(static_cast<std::size_t>(seatCount - 2), '.') + "M";
}

// The largest table the solver takes (its positions are keys of 64 bits); in under a second.
constexpr int SolvedSeatCount = 31;

TEST(WhoCanWinTest, RuleAgreesWithTheSolverOnEverySolvedTable) {
    BruteForceSolver solver;
    for (int n = 3; n <= SolvedSeatCount; ++n) {
        // After the opening the second player moves; the first wins when that move loses.
        EXPECT_EQ(!solver.MoverWins(Opening(n), false), FirstPlayerWins(n)) << n << " seats";
    }
}

// The winner as the table reads the one run the opening leaves, between a woman below and a
// man above, with the second player to move: a positive value wins for the second player, a
// negative one for the first, and 0 for the player to move with a star, else for the other.
bool TableSaysFirstPlayerWins(std::int32_t seatCount) {
    const RunValue run = ValueOfRun(TGameEngine::Woman, TGameEngine::Man, seatCount - 2);
    if (run.hasTerm) {
        return run.term.sign < 0;
    }
    return !run.star;
}

TEST(WhoCanWinTest, RuleAgreesWithTheRunTableUpToAMillionSeatsAndAtTheLargestTables) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges{{3, 1'000'000},
                                                              {largest - 100'000, largest}};
    int faults = 0;
    for (const auto& [from, to] : ranges) {
        for (std::int32_t n = from;; ++n) {
            if (TableSaysFirstPlayerWins(n) != FirstPlayerWins(n) && ++faults <= 10) {
                ADD_FAILURE() << n << " seats: the table says the "
                              << (FirstPlayerWins(n) ? "second" : "first") << " player wins";
            }
            if (n == to) {
                break;
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

// Who chooses the moves of one side.
enum class Player {
    Engine,    // the computer's own choice, ChooseComputerMove, playing that side
    Solver,    // the solver's first winning boundary, else its first legal one
    LastLegal, // the largest legal boundary, to stray from the engine's choices
};

const char* NameOf(Player p) {
    switch (p) {
    case Player::Engine:
        return "Engine";
    case Player::Solver:
        return "Solver";
    case Player::LastLegal:
        return "LastLegal";
    }
    return "?";
}

struct Game {
    std::int32_t seatCount;
    Player winningSide; // plays the side the rule says wins
    Player losingSide;
};

std::string Name(const Game& g) {
    return std::to_string(g.seatCount) + "Seats_" + NameOf(g.winningSide) + "Against" +
           NameOf(g.losingSide);
}

void PrintTo(const Game& g, std::ostream* os) {
    *os << Name(g);
}

class WhoCanWinGameTest : public testing::TestWithParam<Game> {
protected:
    std::int32_t Choose(Player player, const std::string& seats, bool firstPlayer) {
        const std::vector<int> legal = Model::LegalBoundaries(seats, firstPlayer);
        switch (player) {
        case Player::Engine: {
            // The engine plays the computer's side: HumanFirst 0 makes it the first player.
            engine_.HumanFirst = firstPlayer ? 0 : 1;
            double value = 0.0;
            bool star = false;
            return engine_.ChooseComputerMove(engine_.SeatCount, value, star);
        }
        case Player::Solver: {
            const int b = solver_.FirstWinningBoundary(seats, firstPlayer);
            return b != -1 || legal.empty() ? b : legal.front();
        }
        case Player::LastLegal:
            return legal.empty() ? -1 : legal.back();
        }
        return -1;
    }

    TGameEngine engine_;
    BruteForceSolver solver_;
};

TEST_P(WhoCanWinGameTest, TheSideTheRuleNamesWins) {
    const Game& g = GetParam();
    const std::int32_t n = g.seatCount;
    engine_.StartGame(n, 0);
    engine_.SeatOpeningCouple(n);
    bool firstToMove = false;
    for (int moves = 0;; ++moves) {
        ASSERT_LE(moves, n / 2) << "more moves than the table has room for";
        const std::string before = PositionText(engine_);
        const Player player = firstToMove == FirstPlayerWins(n) ? g.winningSide : g.losingSide;
        const std::int32_t b = Choose(player, before, firstToMove);
        if (b == -1) {
            ASSERT_TRUE(Model::LegalBoundaries(before, firstToMove).empty())
                << before << ": " << NameOf(player) << " gave up with a move left";
            break;
        }
        ASSERT_TRUE(Model::IsLegal(before, b, firstToMove)) << before << " at " << b;
        engine_.SeatCouple(b, firstToMove ? TGameEngine::FirstPlayer : TGameEngine::SecondPlayer);
        firstToMove = !firstToMove;
    }
    // The side left without a move, the one to move now, has lost.
    EXPECT_EQ(!firstToMove, FirstPlayerWins(n))
        << "the " << (firstToMove ? "second" : "first") << " player won: " << PositionText(engine_);
}

std::vector<Game> Games() {
    std::vector<Game> games;
    for (const std::int32_t n : {3, 4, 8, 9, 14, 15, 20}) {
        games.push_back({n, Player::Solver, Player::Engine});
        games.push_back({n, Player::Engine, Player::Solver});
    }
    for (const std::int32_t n : {5, 9, 21, 22, 99, 100, 1001, 1002}) {
        games.push_back({n, Player::Engine, Player::Engine});
        games.push_back({n, Player::Engine, Player::LastLegal});
    }
    return games;
}

INSTANTIATE_TEST_SUITE_P(Games, WhoCanWinGameTest, testing::ValuesIn(Games()), NameOfCase());

} // namespace
