// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BruteForceSolver.h"
#include "CaseName.h"
#include "PositionText.h"
#include "Rules.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// How the scripted human picks among its legal boundaries.
enum class Human { FirstLegal, LastLegal, Random };

// One game to play. humanFirst goes to StartGame as it stands, and 1 means that the human seats
// the opening couple. The generator is seeded in every case, but only Random draws from it.
struct GameSetup {
    std::int32_t seatCount;
    std::int32_t humanFirst;
    Human human;
    unsigned seed; // for Random
};

void PrintTo(const GameSetup& g, std::ostream* os) {
    *os << g.seatCount << " seats, human " << (g.humanFirst == 1 ? "first" : "second") << ", "
        << (g.human == Human::FirstLegal  ? "first legal"
            : g.human == Human::LastLegal ? "last legal"
                                          : "random " + std::to_string(g.seed));
}

// Uses only letters, digits and underscores, and adds the seed so that the three random games of
// one setup get different names: {9, 0, Human::Random, 2} gives "9Seats_HumanSecond_Random2".
std::string Name(const GameSetup& g) {
    return std::to_string(g.seatCount) + "Seats_" +
           (g.humanFirst == 1 ? "HumanFirst_" : "HumanSecond_") +
           (g.human == Human::FirstLegal  ? "FirstLegal"
            : g.human == Human::LastLegal ? "LastLegal"
                                          : "Random" + std::to_string(g.seed));
}

// Up to this many seats the solver follows the game and holds the computer to best play.
constexpr std::int32_t SolvedSeatCount = 22;

class WholeGameTest : public testing::TestWithParam<GameSetup> {
protected:
    // Checks one move against the position before it, by the rule and the couples seated so
    // far.
    void CheckMove(const std::string& before, int b, bool firstPlayer) {
        const std::string after = PositionText(engine_);
        ASSERT_TRUE(Model::IsLegal(before, b, firstPlayer)) << before << " at " << b;
        ASSERT_EQ(after, Model::Seated(before, b, firstPlayer))
            << "seats other than the couple's changed, or the couple is wrong";
        ledger_->Seat(b);
        ASSERT_EQ(after.front(), 'W');
        ASSERT_EQ(after.back(), 'M');
        const std::optional<int> strangers = Model::StrangersSideBySide(after, *ledger_);
        ASSERT_FALSE(strangers) << after << ": strangers side by side at seats " << *strangers
                                << " and " << *strangers + 1;
    }

    TGameEngine engine_;
    // Empty until the test knows its seat count; CheckMove dereferences it, so emplace has to come
    // before the first move.
    std::optional<Model::Ledger> ledger_;
};

TEST_P(WholeGameTest, EndsWhenASideCannotMoveAndTheComputerKeepsAWin) {
    const GameSetup& g = GetParam();
    const std::int32_t n = g.seatCount;
    const bool solved = n <= SolvedSeatCount;
    BruteForceSolver solver;
    std::mt19937 random(g.seed);
    // legal must not be empty, since front, back and the remainder all need an element; the loop
    // stops before calling this when no boundary is left. Taking the remainder of raw mt19937
    // output makes a seed give the same picks with every standard library.
    const auto pick = [&](const std::vector<int>& legal) {
        switch (g.human) {
        case Human::FirstLegal:
            return legal.front();
        case Human::LastLegal:
            return legal.back();
        case Human::Random:
            break;
        }
        return legal[random() % legal.size()];
    };

    engine_.StartGame(n, g.humanFirst);
    EXPECT_EQ(engine_.AwaitingOpening, g.humanFirst == 1);
    // The opening couple, seated by the human's first press or by the computer at PLAY.
    engine_.SeatOpeningCouple(n);
    engine_.AwaitingOpening = false;
    ledger_.emplace(n);
    ASSERT_EQ(PositionText(engine_), "W" + std::string(static_cast<std::size_t>(n - 2), '.') + "M");

    const bool humanIsFirst = engine_.HumanSide() == TGameEngine::FirstPlayer;
    // The opening couple counts as the first move, so when the human opens, the computer is next.
    bool computerToMove = g.humanFirst == 1;
    // Becomes true only on solved tables, so for 31 and 60 seats the check after the loop does
    // nothing.
    bool computerHadAWin = false;
    bool computerWon = false;
    for (int moves = 0;; ++moves) {
        // Stops a game that would otherwise run on if neither side were ever reported stuck. With
        // 9 seats the loop may reach moves == 4 but not 5.
        ASSERT_LE(moves, n / 2) << "more moves than the table has room for";
        const std::string before = PositionText(engine_);
        // The two flags differ exactly when the side to move is the first player: if the human is
        // first and the computer is to move, true != true gives false, the second player.
        const bool moverIsFirst = computerToMove != humanIsFirst;
        const std::vector<int> legal = Model::LegalBoundaries(before, moverIsFirst);
        if (computerToMove) {
            double value = 0.0;
            bool star = false;
            const std::int32_t b = engine_.ChooseComputerMove(n, value, star);
            ASSERT_EQ(PositionText(engine_), before) << "choosing a move changed the seats";
            if (b == -1) {
                ASSERT_TRUE(legal.empty()) << before << ": the computer gave up with a move left";
                computerWon = false;
                break;
            }
            if (solved) {
                const bool winning = solver.MoverWins(before, moverIsFirst);
                computerHadAWin = computerHadAWin || winning;
                const std::string after = Model::Seated(before, b, moverIsFirst);
                // A won position must be handed over as a lost one: if the computer could win
                // before, the human to move after b must not. A position already lost puts no
                // demand on the choice.
                ASSERT_TRUE(!winning || !solver.MoverWins(after, !moverIsFirst))
                    << before << ": the computer threw away its win at " << b;
            }
            engine_.SeatCouple(b, engine_.ComputerSide());
            // A failed ASSERT in CheckMove leaves only CheckMove; this wrapper makes it end the
            // game as well.
            ASSERT_NO_FATAL_FAILURE(CheckMove(before, b, moverIsFirst));
        } else {
            const std::int32_t first = engine_.FindHumanMove(n);
            ASSERT_EQ(first, legal.empty() ? -1 : legal.front()) << before;
            if (first == -1) {
                computerWon = true;
                break;
            }
            const int b = pick(legal);
            ASSERT_TRUE(engine_.CanSeatCouple(n, b, engine_.HumanSide())) << before << " at " << b;
            engine_.SeatCouple(b, engine_.HumanSide());
            ASSERT_NO_FATAL_FAILURE(CheckMove(before, b, moverIsFirst));
        }
        computerToMove = !computerToMove;
    }
    // Once the computer holds a win it never lets go of it, whatever the human does.
    if (computerHadAWin) {
        EXPECT_TRUE(computerWon) << PositionText(engine_);
    }
}

// Thirteen sizes, two starters and five ways to play make 130 games. 22 seats is the largest size
// the solver follows; 31 and 60 are checked against the rules alone.
std::vector<GameSetup> Games() {
    std::vector<GameSetup> games;
    for (const std::int32_t n : {3, 4, 5, 6, 7, 9, 10, 11, 14, 16, 22, 31, 60}) {
        for (const std::int32_t humanFirst : {0, 1}) {
            games.push_back({n, humanFirst, Human::FirstLegal, 0});
            games.push_back({n, humanFirst, Human::LastLegal, 0});
            for (const unsigned seed : {1u, 2u, 3u}) {
                games.push_back({n, humanFirst, Human::Random, seed});
            }
        }
    }
    return games;
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest, testing::ValuesIn(Games()), NameOfCase());

} // namespace
