// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "Decimal.h"
#include "PositionText.h"
#include "Rules.h"
#include "TGameEngine.h"
#include "Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Positions are written as in SeatText.h: seat 0 first, W, M or a dot.

using Model::ExactBinary;

// The value as the rules first put it: a double sum in seat order, which loses small terms.
double SeatOrderDoubleSum(const std::string& seats) {
    double sum = 0.0;
    Model::ForEachRunShare(seats, [&sum](const TestRules::RunShare& share) {
        if (share.sign != 0) {
            sum += share.sign * std::ldexp(1.0, -share.exponent);
        }
    });
    return sum;
}

ExactBinary ExactOf(const std::vector<DyadicTerm>& terms) {
    ExactBinary x;
    for (const DyadicTerm& t : terms) {
        x += ExactBinary::PowerOfTwo(-t.exponent, t.sign);
    }
    return x;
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

// Checks EvaluatePosition and PositionValue against the model's value.
void ExpectExactEvaluation(Game& game) {
    const Model::PositionValue exact = Model::ValueOf(game.seats);
    double value = 99.0;
    bool star = !exact.star;
    EXPECT_EQ(game.engine.EvaluatePosition(game.Count(), value, star), exact.anyRun ? -1 : 0);
    EXPECT_EQ(star, exact.star);
    EXPECT_TRUE(Model::IsNearestDouble(exact.number, value)) << value;
    const ExactValue& v = game.engine.PositionValue();
    EXPECT_EQ(v.Sign(), exact.number.Sign());
    EXPECT_EQ(v.ToDouble(), value);
    constexpr int shownDigits = 15;
    const Model::DecimalText digits =
        Model::Rounded(Model::ExactDecimal(exact.number), shownDigits, Model::Ties::ToEven);
    const DecimalDigits decimal = v.Decimal(shownDigits);
    EXPECT_EQ(decimal.digits, digits.digits);
    EXPECT_EQ(decimal.exponent10, digits.exponent10);
    EXPECT_EQ(decimal.negative, exact.number.Sign() < 0);
}

// Checks ChooseComputerMove against the model's reply; returns its boundary.
int ExpectExactChoice(Game& game, bool computerFirst) {
    const Model::Reply exact = Model::ComputerReply(game.seats, computerFirst);
    double value = 12.5;
    bool star = true;
    const std::int32_t b = game.engine.ChooseComputerMove(game.Count(), value, star);
    EXPECT_EQ(b, exact.boundary);
    EXPECT_EQ(PositionText(game.engine), game.seats) << "the seats must be left as they were";
    if (exact.tried) {
        EXPECT_EQ(star, exact.last.star);
        EXPECT_TRUE(Model::IsNearestDouble(exact.last.number, value)) << value;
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
    EXPECT_EQ(SeatOrderDoubleSum(seats), 0.0) << "the fault this guards against";
    ExpectExactEvaluation(game);

    // After boundary 10 the value would be 2^-54 without a star, a win for the human that
    // the double sum reads as 0, a win for the computer. No boundary wins, so the first legal
    // one is taken.
    const std::string afterTen = Model::Seated(seats, 10, true);
    ASSERT_TRUE(Model::IsLegal(seats, 10, true));
    EXPECT_EQ(Model::ValueOf(afterTen).number, ExactBinary::PowerOfTwo(-54));
    EXPECT_FALSE(Model::ValueOf(afterTen).star);
    EXPECT_EQ(SeatOrderDoubleSum(afterTen), 0.0);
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
            EXPECT_EQ(Model::ValueOf(c.seats).star, c.star);
            EXPECT_EQ(Model::ValueOf(c.seats).number, ExactOf(c.value));
            ExpectExactChoice(game, computerFirst);
        }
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

// How a row makes its positions.
enum class Generator {
    RandomGame,     // random legal couples from the opening, the sides taking turns
    CancellingRuns, // CancellingPosition, the computer first and second in turn
};

// Up to half the table's seats in moves, so that every fullness is as likely.
constexpr int UpToHalfTheTable = -1;

struct RandomPositions {
    const char* name;
    Generator generator;
    int fewestSeats; // for RandomGame
    int mostSeats;
    int positions;
    int mostMoves; // random couples before the computer's turn, or UpToHalfTheTable
    std::uint64_t seed;
};

std::string Name(const RandomPositions& row) {
    return row.name;
}

void PrintTo(const RandomPositions& row, std::ostream* os) {
    *os << row.name << " (" << row.positions << " positions)";
}

struct Position {
    std::string seats;
    bool computerFirst;
};

Position Make(const RandomPositions& row, int round, std::mt19937_64& rng) {
    if (row.generator == Generator::CancellingRuns) {
        return {CancellingPosition(rng), round % 2 == 0};
    }
    const int n =
        row.fewestSeats +
        static_cast<int>(rng() % static_cast<std::uint64_t>(row.mostSeats - row.fewestSeats + 1));
    const int most = row.mostMoves == UpToHalfTheTable ? n / 2 : row.mostMoves;
    const int moves = static_cast<int>(rng() % static_cast<std::uint64_t>(most + 1));
    std::string seats = Model::Opened(n);
    // The opening couple was the first player's.
    const bool firstToMove = Model::PlayRandomly(seats, false, moves, rng);
    return {seats, firstToMove};
}

// What the positions of a row showed, so that the test can tell it covered the cases it is
// about.
struct Coverage {
    std::array<int, 4> endPairs{}; // runs of 2 or more seats by their ends: WW, WM, MW, MM
    int longestRun = 0;
    int wins = 0;      // replies that win
    int fallbacks = 0; // replies that are only the first legal boundary

    void Note(const std::string& seats) {
        for (std::size_t i = 1; i + 1 < seats.size(); ++i) {
            if (seats[i] != '.' || seats[i - 1] == '.') {
                continue;
            }
            std::size_t end = i;
            while (seats[end] == '.') {
                ++end;
            }
            const int length = static_cast<int>(end - i);
            if (length >= 2) {
                ++endPairs[(seats[i - 1] == 'W' ? 0u : 2u) + (seats[end] == 'W' ? 0u : 1u)];
            }
            longestRun = std::max(longestRun, length);
        }
    }

    void Note(const Position& p, const Model::Reply& reply) {
        if (reply.boundary == -1) {
            return;
        }
        const auto after = Model::ValueOf(Model::Seated(p.seats, reply.boundary, p.computerFirst));
        ++(Model::WonFor(after, p.computerFirst) ? wins : fallbacks);
    }
};

class RandomPositionTest : public testing::TestWithParam<RandomPositions> {};

// Every position is held against the model: its value exactly, to the nearest double and in
// decimal digits, and the computer's reply with the value of its last trial.
TEST_P(RandomPositionTest, AgreesWithTheModelTrialByTrial) {
    const RandomPositions& row = GetParam();
    std::mt19937_64 rng(row.seed);
    Coverage coverage;
    int faults = 0;
    for (int round = 0; round < row.positions && faults < 5; ++round) {
        const Position p = Make(row, round, rng);
        SCOPED_TRACE((p.seats.size() <= 200 ? p.seats
                                            : std::to_string(p.seats.size()) + " seats, round " +
                                                  std::to_string(round)) +
                     (p.computerFirst ? ", computer first" : ", computer second"));
        coverage.Note(p.seats);
        coverage.Note(p, Model::ComputerReply(p.seats, p.computerFirst));
        const bool failedBefore = HasFailure();
        Game game(p.seats, p.computerFirst);
        ExpectExactEvaluation(game);
        ExpectExactChoice(game, p.computerFirst);
        faults += HasFailure() && !failedBefore ? 1 : 0;
    }
    // The row reached what it is there for.
    for (const int runs : coverage.endPairs) {
        EXPECT_GT(runs, 0) << "runs of each pair of ends";
    }
    EXPECT_GT(coverage.wins, 0);
    EXPECT_GT(coverage.fallbacks, 0);
    if (row.mostSeats > 1000) {
        EXPECT_GT(coverage.longestRun, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RandomPositionTest,
    testing::Values(
        RandomPositions{"SmallGames", Generator::RandomGame, 3, 24, 3000, 12, 24 * 7919},
        RandomPositions{"MediumGames", Generator::RandomGame, 25, 200, 1000, 60, 200 * 7919},
        RandomPositions{"LongGames", Generator::RandomGame, 1000, 3000, 60, 12, 3000 * 7919},
        // Below 160 seats every value is a double, and the double sum in seat order is exact.
        RandomPositions{"GamesBelow160Seats", Generator::RandomGame, 3, 159, 1500, UpToHalfTheTable,
                        160},
        RandomPositions{"GamesOn160To699Seats", Generator::RandomGame, 160, 699, 80, 39, 700},
        RandomPositions{"LongTablesThatNearlyCancel", Generator::CancellingRuns, 0, 0, 24, 0, 187}),
    NameOfCase());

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
