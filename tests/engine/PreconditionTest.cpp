// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's preconditions are checked where assertions are compiled in (the sanitizer
// build): each case breaks one of them and must stop the program at that check.
#include "CaseName.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs a table of engine calls that each break one precondition, and expects each to end the
// process with the text of one particular assertion. A case says whether the fixture first
// prepares a 10-seat game, which call to make and what the death message must contain. Matching
// the text matters: a call stopped by a different check fails the test too.
struct PreconditionCase {
    const char* name;
    bool gameInProgress; // a 10-seat game with its opening couple, else no game at all
    std::function<void(TGameEngine&)> call;
    const char* check; // a piece of the failing assertion's text
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the case and its check instead of raw bytes.
void PrintTo(const PreconditionCase& c, std::ostream* os) {
    *os << c.name << ", stopping at \"" << c.check << "\"";
}

std::string Name(const PreconditionCase& c) {
    return c.name;
}

class PreconditionTest : public testing::TestWithParam<PreconditionCase> {};

TEST_P(PreconditionTest, StopsAtTheCheck) {
#ifdef NDEBUG
    // Without assertions the calls would carry on with the broken arguments, so nothing may be run
    // here.
    GTEST_SKIP() << "assertions are compiled out in this build";
#else
    // The fast style forks straight from this point, so the child inherits the engine as prepared
    // below.
    GTEST_FLAG_SET(death_test_style, "fast");
    const PreconditionCase& c = GetParam();
    TGameEngine engine;
    if (c.gameInProgress) {
        engine.StartGame(10, 0);
        engine.SeatOpeningCouple(10);
    }
    // The call runs in the child process only, and check is matched as a regular expression
    // against its error output, so characters such as parentheses in a new case would need
    // escaping.
    EXPECT_DEATH(c.call(engine), c.check);
#endif
}

// At namespace scope, the lambdas below can pass these as outputs without capturing anything.
double outValue = 0.0;
bool outStar = false;

// The wrong counts all differ from the fixture's 10 seats. There SeatCount - 2 is 8, so a couple
// at 9 is one too high, as clearing at 1 is one below 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreconditionTest,
    testing::Values(
        PreconditionCase{"RuleWithAnotherCount", true,
                         [](TGameEngine& e) { e.CanSeatCouple(12, 3, TGameEngine::FirstPlayer); },
                         "seatCount == SeatCount"},
        PreconditionCase{"HumanMoveWithAnotherCount", true,
                         [](TGameEngine& e) { e.FindHumanMove(9); }, "seatCount == SeatCount"},
        PreconditionCase{"EvaluationWithAnotherCount", true,
                         [](TGameEngine& e) { e.EvaluatePosition(11, outValue, outStar); },
                         "seatCount == SeatCount"},
        PreconditionCase{"ComputerMoveWithAnotherCount", true,
                         [](TGameEngine& e) { e.ChooseComputerMove(8, outValue, outStar); },
                         "seatCount == SeatCount"},
        PreconditionCase{"OpeningWithAnotherCount", true,
                         [](TGameEngine& e) { e.SeatOpeningCouple(11); }, "seatCount == SeatCount"},
        PreconditionCase{"HumanMoveWithoutAGame", false, [](TGameEngine& e) { e.FindHumanMove(0); },
                         "Seats != nullptr"},
        PreconditionCase{"EvaluationWithoutAGame", false,
                         [](TGameEngine& e) { e.EvaluatePosition(0, outValue, outStar); },
                         "Seats != nullptr"},
        PreconditionCase{"CoupleWithoutAGame", false,
                         [](TGameEngine& e) { e.SeatCouple(2, TGameEngine::SecondPlayer); },
                         "Seats != nullptr"},
        PreconditionCase{"CoupleOutsideTheMoves", true,
                         [](TGameEngine& e) { e.SeatCouple(9, TGameEngine::SecondPlayer); },
                         "SeatCount - 2"},
        PreconditionCase{"ClearingOutsideTheMoves", true, [](TGameEngine& e) { e.ClearCouple(1); },
                         "b >= 2"},
        PreconditionCase{"EvaluationBeforeTheOpening", false,
                         [](TGameEngine& e) {
                             // This case starts its own game, since the fixture's would already
                             // have its opening couple seated.
                             e.StartGame(10, 1);
                             e.EvaluatePosition(10, outValue, outStar);
                         },
                         "Empty"},
        PreconditionCase{"TableTooSmall", false, [](TGameEngine& e) { e.StartGame(2, 0); },
                         "seatCount >= 3"}),
    NameOfCase());

} // namespace
