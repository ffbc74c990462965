// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BruteForceSolver.h"
#include "DyadicOracle.h"
#include "PositionText.h"
#include "RunShare.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Positions are written as in SeatText.h: seat 0 first, W, M or a dot.

template <typename Visit> void ForEachRun(const std::string& seats, Visit visit) {
    const int n = static_cast<int>(seats.size());
    for (int i = 1; i < n; ++i) {
        if (seats[i] != '.') {
            continue;
        }
        const int start = i;
        while (seats[i] == '.') {
            ++i;
        }
        visit(TestRules::ShareOfRun(TestRules::SeatCodeOf(seats[start - 1]),
                                    TestRules::SeatCodeOf(seats[i]), i - start));
    }
}

// The value as the rules first put it: a double sum in seat order.
struct DoubleValue {
    int result = 0;
    double value = 0.0;
    bool star = false;
};

DoubleValue DoubleEvaluation(const std::string& seats) {
    DoubleValue v;
    ForEachRun(seats, [&v](const TestRules::RunShare& part) {
        v.result = -1;
        v.star = v.star != part.star;
        if (part.sign != 0) {
            v.value += part.sign * std::ldexp(1.0, -part.exponent);
        }
    });
    return v;
}

// The same in exact arithmetic.
struct ExactResult {
    int result = 0;
    FixedPoint value;
    bool star = false;
};

int ScaleFor(const std::string& seats) {
    return static_cast<int>(seats.size()) / 3 + 1100;
}

ExactResult ExactEvaluation(const std::string& seats) {
    ExactResult v{0, FixedPoint(ScaleFor(seats)), false};
    ForEachRun(seats, [&v](const TestRules::RunShare& part) {
        v.result = -1;
        v.star = v.star != part.star;
        if (part.sign != 0) {
            v.value.AddTerm(part.exponent, part.sign);
        }
    });
    return v;
}

// The computer's choice by the rules: try every legal boundary in increasing order and
// take the first after which the human, to move, has lost; else the first legal one. The
// evaluation of the last trial made is kept.
template <typename Evaluation> struct Choice {
    int boundary = -1;
    bool tried = false;
    Evaluation last;
};

template <typename Evaluation, typename Evaluate, typename SignOf>
Choice<Evaluation> ChooseByTrials(const std::string& seats, bool computerFirst, Evaluate evaluate,
                                  SignOf signOf) {
    Choice<Evaluation> choice;
    const int n = static_cast<int>(seats.size());
    const int winning = computerFirst ? -1 : 1;
    for (int b = 2; b <= n - 2; ++b) {
        if (!BruteForceSolver::IsLegal(seats, b, computerFirst)) {
            continue;
        }
        choice.last = evaluate(BruteForceSolver::Seat(seats, b, computerFirst));
        choice.tried = true;
        const int sign = signOf(choice.last);
        if (choice.last.result == -1 && (sign == winning || (sign == 0 && !choice.last.star))) {
            choice.boundary = b;
            return choice;
        }
    }
    for (int b = 2; b <= n - 2; ++b) {
        if (BruteForceSolver::IsLegal(seats, b, computerFirst)) {
            choice.boundary = b;
            return choice;
        }
    }
    return choice;
}

Choice<DoubleValue> DoubleChoice(const std::string& seats, bool computerFirst) {
    return ChooseByTrials<DoubleValue>(seats, computerFirst, DoubleEvaluation,
                                       [](const DoubleValue& v) {
                                           return v.value > 0 ? 1 : v.value < 0 ? -1 : 0;
                                       });
}

Choice<ExactResult> ExactChoice(const std::string& seats, bool computerFirst) {
    return ChooseByTrials<ExactResult>(seats, computerFirst, ExactEvaluation,
                                       [](const ExactResult& v) { return v.value.Sign(); });
}

std::string Dots(int count) {
    return std::string(static_cast<std::size_t>(count), '.');
}

// The engine with a position loaded, the computer on the given side.
struct Game {
    TGameEngine engine;
    std::string seats;
    Game(const std::string& text, bool computerFirst) : seats(text) {
        LoadPosition(engine, text, computerFirst ? 0 : 1);
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(seats.size()); }
};

// Checks EvaluatePosition and PositionValue against the exact evaluation.
void ExpectExactEvaluation(Game& game) {
    const ExactResult exact = ExactEvaluation(game.seats);
    double value = 99.0;
    bool star = !exact.star;
    EXPECT_EQ(game.engine.EvaluatePosition(game.Count(), value, star), exact.result);
    EXPECT_EQ(star, exact.star);
    EXPECT_TRUE(IsNearestDouble(exact.value, value)) << value;
    const ExactValue& v = game.engine.PositionValue();
    EXPECT_EQ(v.Sign(), exact.value.Sign());
    EXPECT_EQ(v.ToDouble(), value);
    constexpr int shownDigits = 15;
    const ExactDecimalText digits = RoundDecimal(ExactDecimalOf(exact.value), shownDigits);
    const DecimalDigits decimal = v.Decimal(shownDigits);
    EXPECT_EQ(decimal.digits, digits.digits);
    EXPECT_EQ(decimal.exponent10, digits.exponent10);
    EXPECT_EQ(decimal.negative, exact.value.Sign() < 0);
}

// Checks ChooseComputerMove against the exact choice by trials; returns its boundary.
int ExpectExactChoice(Game& game, bool computerFirst) {
    const Choice<ExactResult> exact = ExactChoice(game.seats, computerFirst);
    double value = 12.5;
    bool star = true;
    const std::int32_t b = game.engine.ChooseComputerMove(game.Count(), value, star);
    EXPECT_EQ(b, exact.boundary);
    EXPECT_EQ(PositionText(game.engine), game.seats) << "the seats must be left as they were";
    if (exact.tried) {
        EXPECT_EQ(star, exact.last.star);
        EXPECT_TRUE(IsNearestDouble(exact.last.value, value)) << value;
    } else {
        EXPECT_EQ(value, 12.5);
        EXPECT_TRUE(star);
    }
    return b;
}

TEST(ExactPositionTest, ALongTableWhereTheDoubleSumLosesTheLastTerm) {
    // 1 + 2^-56 - 1 and a star: summed in seat order in doubles the tiny term vanishes.
    const std::string seats = "W..MW" + Dots(170) + "MWWM..WM...M";
    ASSERT_EQ(seats.size(), 187u);
    Game game(seats, true);

    double value = 0.0;
    bool star = false;
    EXPECT_EQ(game.engine.EvaluatePosition(187, value, star), -1);
    EXPECT_EQ(value, std::ldexp(1.0, -56));
    EXPECT_TRUE(star);
    const DyadicTerm minusTheValue[] = {{56, -1}};
    EXPECT_EQ(game.engine.PositionValue().SignWith(minusTheValue), 0);
    EXPECT_EQ(DoubleEvaluation(seats).value, 0.0) << "the fault this guards against";
    ExpectExactEvaluation(game);

    // After boundary 10 the value would be 2^-54 without a star, a win for the human that
    // the double sum reads as 0. No boundary wins, so the first legal one is taken.
    EXPECT_EQ(DoubleChoice(seats, true).boundary, 10);
    EXPECT_EQ(ExpectExactChoice(game, true), 7);
}

TEST(ExactPositionTest, AHopelessPositionFallsBackToTheFirstLegalBoundary) {
    // 1/2 + 5 for the second player: no move of the first player brings that to zero. Its
    // first legal boundary is 3 (at 2 its man would sit beside the woman of seat 0).
    std::string seats = "W.....";
    for (int i = 0; i < 5; ++i) {
        seats += "MW..";
    }
    seats += "M";
    Game game(seats, true);
    ExpectExactEvaluation(game);
    EXPECT_EQ(ExpectExactChoice(game, true), 3);
}

TEST(ExactPositionTest, AStrongLeadTakesTheFirstBoundaryThatKeepsIt) {
    // 4 for the second player, the computer. At 4 its woman would sit beside the man of
    // seat 2; at 5 it leaves a run of one and a star, and the value stays 4.
    const std::string seats = "WWM......MW..MW..MW..MW..M";
    Game game(seats, false);
    ExpectExactEvaluation(game);
    EXPECT_EQ(ExpectExactChoice(game, false), 5);
}

struct LongCase {
    const char* name;
    std::string seats;
    std::vector<DyadicTerm> value; // the exact value by hand
    bool star;
};

TEST(ExactPositionTest, ValuesBeyondDoublePrecisionAndRange) {
    const std::vector<LongCase> cases = {
        {"one and 2^-60", "W..MW" + Dots(182) + "M", {{0, 1}, {60, 1}}, false},
        {"one less 2^-60",
         "W.." + std::string("MWWM") + Dots(182) + "WM" + "M",
         {{0, 1}, {60, -1}},
         false},
        {"2^-1100, far below every double", "W" + Dots(3302) + "M", {{1100, 1}}, false},
        {"2^-1100 behind cancelling ones",
         "W..MW" + Dots(3302) + "MWWM..WM...M",
         {{1100, 1}},
         true},
        {"minus 2^-1100 and a star", "W....MWWM" + Dots(3302) + "WM" + "M", {{1100, -1}}, true},
        {"2^-1000 - 2^-1001",
         "W" + Dots(3002) + "MWWM" + Dots(3005) + "WM" + "M",
         {{1001, 1}},
         false},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool computerFirst : {true, false}) {
            Game game(c.seats, computerFirst);
            ExpectExactEvaluation(game);
            std::vector<DyadicTerm> negated = c.value;
            for (DyadicTerm& t : negated) {
                t.sign = -t.sign;
            }
            EXPECT_EQ(game.engine.PositionValue().SignWith(negated), 0);
            EXPECT_EQ(ExactEvaluation(c.seats).star, c.star);
            ExpectExactChoice(game, computerFirst);
        }
    }
}

// A random game of legal moves from the opening, the sides alternating; returns whether
// the first player is to move.
bool PlayRandomly(std::string& seats, std::mt19937_64& rng, int moves) {
    bool firstToMove = false; // the opening couple was the first player's
    for (int m = 0; m < moves; ++m) {
        const std::vector<int> legal = BruteForceSolver::LegalBoundaries(seats, firstToMove);
        if (legal.empty()) {
            break;
        }
        seats = BruteForceSolver::Seat(seats, legal[rng() % legal.size()], firstToMove);
        firstToMove = !firstToMove;
    }
    return firstToMove;
}

TEST(ExactPositionTest, BelowOneHundredSixtySeatsEverythingEqualsTheDoubleSum) {
    std::mt19937_64 rng(160);
    for (int round = 0; round < 1500; ++round) {
        const int n = 3 + static_cast<int>(rng() % 157);
        std::string seats = "W" + Dots(n - 2) + "M";
        const bool computerFirst = PlayRandomly(seats, rng, static_cast<int>(rng() % (n / 2 + 1)));
        SCOPED_TRACE(seats + (computerFirst ? ", computer first" : ", computer second"));
        Game game(seats, computerFirst);

        const DoubleValue expected = DoubleEvaluation(seats);
        double value = 99.0;
        bool star = !expected.star;
        EXPECT_EQ(game.engine.EvaluatePosition(n, value, star), expected.result);
        EXPECT_EQ(value, expected.value);
        EXPECT_EQ(star, expected.star);

        const Choice<DoubleValue> choice = DoubleChoice(seats, computerFirst);
        value = 12.5;
        star = true;
        EXPECT_EQ(game.engine.ChooseComputerMove(n, value, star), choice.boundary);
        EXPECT_EQ(PositionText(game.engine), seats);
        EXPECT_EQ(value, choice.tried ? choice.last.value : 12.5);
        EXPECT_EQ(star, choice.tried ? choice.last.star : true);
    }
}

// Long tables whose numbers nearly cancel: unit runs of both signs, long runs with tiny
// numbers, and pairs of long runs of one exponent and opposite signs. Runs are joined by
// couples so that no man sits beside a woman of another couple.
std::string CancellingPosition(std::mt19937_64& rng) {
    struct Run {
        char left, right;
        int length;
    };
    std::vector<Run> runs;
    auto differentEnds = [&rng](int length) {
        return rng() % 2 == 0 ? Run{'W', 'M', length} : Run{'M', 'W', length};
    };
    for (int i = 0, units = 1 + static_cast<int>(rng() % 4); i < units; ++i) {
        runs.push_back(differentEnds(2 + static_cast<int>(rng() % 2)));
        runs.push_back(differentEnds(2 + static_cast<int>(rng() % 2)));
    }
    for (int i = 0, longOnes = 1 + static_cast<int>(rng() % 3); i < longOnes; ++i) {
        const int length = 160 + static_cast<int>(rng() % 1500);
        runs.push_back(differentEnds(length));
        if (rng() % 2 == 0) {
            Run opposite{runs.back().right, runs.back().left, length + static_cast<int>(rng() % 3)};
            runs.push_back(opposite);
        }
    }
    for (int i = 0, others = static_cast<int>(rng() % 4); i < others; ++i) {
        const char end = rng() % 2 == 0 ? 'W' : 'M';
        runs.push_back({end, end, 1 + static_cast<int>(rng() % 12)});
    }
    std::shuffle(runs.begin(), runs.end(), rng);

    auto couples = [](char from, char to) {
        return from == 'M' ? (to == 'W' ? "MW" : "MWWM") : (to == 'M' ? "WM" : "WMMW");
    };
    std::string seats = "W";
    if (runs.front().left == 'M') {
        seats += "WM";
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        seats += Dots(runs[i].length);
        if (i + 1 < runs.size()) {
            seats += couples(runs[i].right, runs[i + 1].left);
        }
    }
    if (runs.back().right == 'W') {
        seats += "WM";
    }
    return seats + "M";
}

TEST(ExactPositionTest, LongTablesAgreeWithExactTrialsByTheRules) {
    std::mt19937_64 rng(187);
    for (int round = 0; round < 24; ++round) {
        const std::string seats = CancellingPosition(rng);
        const bool computerFirst = round % 2 == 0;
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(seats.size()) +
                     " seats");
        Game game(seats, computerFirst);
        ExpectExactEvaluation(game);
        ExpectExactChoice(game, computerFirst);
    }
}

TEST(ExactPositionTest, RandomGamesOnLongerTablesAgreeWithExactTrials) {
    std::mt19937_64 rng(700);
    for (int round = 0; round < 80; ++round) {
        const int n = 160 + static_cast<int>(rng() % 540);
        std::string seats = "W" + Dots(n - 2) + "M";
        const bool computerFirst = PlayRandomly(seats, rng, static_cast<int>(rng() % 40));
        SCOPED_TRACE(seats + (computerFirst ? ", computer first" : ", computer second"));
        Game game(seats, computerFirst);
        ExpectExactEvaluation(game);
        ExpectExactChoice(game, computerFirst);
    }
}

TEST(ExactPositionTest, ChoosingAMoveLeavesThePositionValueOfTheLastEvaluation) {
    const std::string seats = "W..MW" + Dots(170) + "MWWM..WM...M";
    Game game(seats, true);
    double value = 0.0;
    bool star = false;
    game.engine.EvaluatePosition(game.Count(), value, star);
    game.engine.ChooseComputerMove(game.Count(), value, star);
    const DyadicTerm minusTheValue[] = {{56, -1}};
    EXPECT_EQ(game.engine.PositionValue().SignWith(minusTheValue), 0);
}

} // namespace
