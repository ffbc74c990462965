// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PositionText.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// What the caller's value and star hold before the call; without a trial they must stay.
constexpr double SentinelValue = 7.25;
constexpr bool SentinelStar = true;

struct Answer {
    std::int32_t boundary = TGameEngine::NoBoundary;
    double value = SentinelValue;
    bool star = SentinelStar;
};

// The plainest search there is: seat the computer's couple at each legal boundary in
// increasing order, evaluate the whole table exactly, take the couple back; the first
// trial that leaves the human lost is the answer, else the first legal boundary. The
// outputs keep the last trial's value and star.
Answer SearchTrialByTrial(TGameEngine& engine) {
    const std::int32_t n = engine.SeatCount;
    const TGameEngine::PlayerSide side = engine.ComputerSide();
    const int winning = side == TGameEngine::FirstPlayer ? -1 : 1;
    Answer answer;
    std::int32_t firstLegal = TGameEngine::NoBoundary;
    for (std::int32_t b = 2; b <= n - 2; ++b) {
        if (!engine.CanSeatCouple(n, b, side)) {
            continue;
        }
        if (firstLegal == TGameEngine::NoBoundary) {
            firstLegal = b;
        }
        engine.SeatCouple(b, side);
        const std::int32_t result = engine.EvaluatePosition(n, answer.value, answer.star);
        const int sign = engine.PositionValue().Sign();
        engine.ClearCouple(b);
        if (result == -1 && (sign == winning || (sign == 0 && !answer.star))) {
            answer.boundary = b;
            return answer;
        }
    }
    answer.boundary = firstLegal;
    return answer;
}

// Plays random legal couples from the opening, the sides taking turns, and leaves the
// computer as the side to move.
void PlayRandomGame(TGameEngine& engine, std::int32_t n, int moves, std::mt19937_64& rng) {
    engine.StartGame(n, 0);
    engine.SeatOpeningCouple(n);
    engine.AwaitingOpening = false;
    TGameEngine::PlayerSide toMove = TGameEngine::SecondPlayer;
    std::vector<std::int32_t> legal;
    for (int m = 0; m < moves; ++m) {
        legal.clear();
        for (std::int32_t b = 2; b <= n - 2; ++b) {
            if (engine.CanSeatCouple(n, b, toMove)) {
                legal.push_back(b);
            }
        }
        if (legal.empty()) {
            break;
        }
        engine.SeatCouple(legal[rng() % legal.size()], toMove);
        toMove = toMove == TGameEngine::FirstPlayer ? TGameEngine::SecondPlayer
                                                    : TGameEngine::FirstPlayer;
    }
    engine.HumanFirst = toMove == TGameEngine::FirstPlayer ? 0 : 1;
}

// What the positions of a band showed, so that the test can tell it covered the cases it
// is about.
struct Coverage {
    std::array<int, 4> endPairs{}; // runs of 2 or more seats by their ends: WW, WM, MW, MM
    std::int32_t longestRun = 0;
    int wins = 0;      // answers that win
    int fallbacks = 0; // answers that are only the first legal boundary
};

void NoteRuns(const TGameEngine& engine, Coverage& coverage) {
    const std::int32_t n = engine.SeatCount;
    for (std::int32_t i = 1; i < n - 1; ++i) {
        if (engine.Seats[i] != TGameEngine::Empty || engine.Seats[i - 1] == TGameEngine::Empty) {
            continue;
        }
        std::int32_t end = i;
        while (engine.Seats[end] == TGameEngine::Empty) {
            ++end;
        }
        if (end - i >= 2) {
            const int left = engine.Seats[i - 1] == TGameEngine::Woman ? 0 : 2;
            ++coverage.endPairs[left + (engine.Seats[end] == TGameEngine::Woman ? 0 : 1)];
        }
        coverage.longestRun = std::max(coverage.longestRun, end - i);
    }
}

void NoteAnswer(TGameEngine& engine, const Answer& expected, Coverage& coverage) {
    if (expected.boundary == TGameEngine::NoBoundary) {
        return;
    }
    const std::int32_t b = expected.boundary;
    const TGameEngine::PlayerSide side = engine.ComputerSide();
    engine.SeatCouple(b, side);
    double value = 0.0;
    bool star = false;
    const bool filled = engine.EvaluatePosition(engine.SeatCount, value, star) == 0;
    engine.ClearCouple(b);
    const int sign = engine.PositionValue().Sign();
    const int winning = side == TGameEngine::FirstPlayer ? -1 : 1;
    if (filled || !(sign == winning || (sign == 0 && !star))) {
        ++coverage.fallbacks;
        return;
    }
    ++coverage.wins;
}

struct Band {
    const char* name;
    std::int32_t fewestSeats;
    std::int32_t mostSeats;
    int positions;
    int mostMoves; // random couples before the computer's turn
};

void PrintTo(const Band& band, std::ostream* os) {
    *os << band.name << " (" << band.fewestSeats << " to " << band.mostSeats << " seats)";
}

class ComputerMoveDifferentialTest : public testing::TestWithParam<Band> {};

TEST_P(ComputerMoveDifferentialTest, AgreesWithASearchTrialByTrial) {
    const Band& band = GetParam();
    std::mt19937_64 rng(static_cast<std::uint64_t>(band.mostSeats) * 7919u);
    Coverage coverage;
    int faults = 0;
    for (int round = 0; round < band.positions && faults < 5; ++round) {
        const auto n = static_cast<std::int32_t>(
            band.fewestSeats +
            rng() % static_cast<std::uint64_t>(band.mostSeats - band.fewestSeats + 1));
        TGameEngine engine;
        PlayRandomGame(engine, n,
                       static_cast<int>(rng() % static_cast<std::uint64_t>(band.mostMoves + 1)),
                       rng);
        const std::string before = PositionText(engine);
        NoteRuns(engine, coverage);

        const Answer expected = SearchTrialByTrial(engine);
        Answer actual;
        actual.boundary = engine.ChooseComputerMove(n, actual.value, actual.star);
        ASSERT_EQ(PositionText(engine), before) << "choosing a move changed the seats";
        NoteAnswer(engine, expected, coverage);

        const bool same = actual.boundary == expected.boundary && actual.value == expected.value &&
                          actual.star == expected.star;
        if (!same) {
            ++faults;
            ADD_FAILURE() << (n <= 200
                                  ? before
                                  : std::to_string(n) + " seats, round " + std::to_string(round))
                          << (engine.HumanFirst == 1 ? ", computer second" : ", computer first")
                          << ": chose " << actual.boundary << " leaving " << actual.value
                          << (actual.star ? " with star" : "") << "; trials give "
                          << expected.boundary << " leaving " << expected.value
                          << (expected.star ? " with star" : "");
        }
    }
    // The band reached what it is there for.
    for (const int runs : coverage.endPairs) {
        EXPECT_GT(runs, 0) << "runs of each pair of ends";
    }
    EXPECT_GT(coverage.wins, 0);
    EXPECT_GT(coverage.fallbacks, 0);
    if (band.mostSeats > 1000) {
        EXPECT_GT(coverage.longestRun, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, ComputerMoveDifferentialTest,
                         testing::Values(Band{"Small", 3, 24, 3000, 12},
                                         Band{"Medium", 25, 200, 1000, 60},
                                         Band{"Long", 1000, 3000, 60, 12}),
                         [](const testing::TestParamInfo<Band>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
