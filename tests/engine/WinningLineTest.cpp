// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The line the README tells a player, played against the computer: it wins every game, it
// leaves the computer a lost position after every couple, and it is no strategy against
// every opponent, as the README warns.
#include "WinningLine.h"
#include "CaseName.h"
#include "Rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

void ExpectLineWins(std::int32_t seatCount, int& faults) {
    const WinningLine::Game game = WinningLine::Play(seatCount);
    if ((!game.lineWon || !game.fault.empty()) && ++faults <= 10) {
        ADD_FAILURE() << seatCount << " seats: the line lost after " << game.asked.size()
                      << " couples " << game.fault;
    }
}

// Whole games on every table the quick tests can afford: a game costs about n^2 / 6 seat
// reads, so these take a fraction of a second.
constexpr std::int32_t EveryTableUpTo = 2'000;

TEST(WinningLineTest, WinsOnEveryTableUpTo2000Seats) {
    int faults = 0;
    for (std::int32_t n = 3; n <= EveryTableUpTo; ++n) {
        ExpectLineWins(n, faults);
    }
    EXPECT_EQ(faults, 0);
}

struct LargeTable {
    std::int32_t seatCount;
};

std::string Name(const LargeTable& t) {
    return std::to_string(t.seatCount) + "Seats";
}

void PrintTo(const LargeTable& t, std::ostream* os) {
    *os << Name(t);
}

class WinningLineOnLargeTablesTest : public testing::TestWithParam<LargeTable> {};

TEST_P(WinningLineOnLargeTablesTest, WinsTheWholeGame) {
    int faults = 0;
    ExpectLineWins(GetParam().seatCount, faults);
    EXPECT_EQ(faults, 0);
}

// Each remainder on division by 6, at two sizes well beyond the tables above.
std::vector<LargeTable> LargeTables() {
    std::vector<LargeTable> tables;
    for (const std::int32_t from : {10'000, 40'000}) {
        for (std::int32_t n = from; n < from + 6; ++n) {
            tables.push_back({n});
        }
    }
    return tables;
}

INSTANTIATE_TEST_SUITE_P(Sample, WinningLineOnLargeTablesTest, testing::ValuesIn(LargeTables()),
                         NameOfCase());

// "After each of your couples the value is exactly 0 with no star": the model's exact value.
TEST(WinningLineTest, LeavesZeroWithoutAStarAfterEveryCouple) {
    for (std::int32_t n = 3; n <= WinningLine::ValuedUpTo; ++n) {
        const WinningLine::Game game = WinningLine::Play(n);
        for (std::size_t i = 0; i < game.afterLine.size(); ++i) {
            EXPECT_EQ(game.afterLine[i].number.Sign(), 0) << n << " seats, couple " << i + 1;
            EXPECT_FALSE(game.afterLine[i].star) << n << " seats, couple " << i + 1;
        }
    }
}

// Whether the line wins against every opponent from a position where the opponent is to
// move: whatever the opponent answers, the line's answer is legal and wins in the end.
bool LineBeatsEveryOpponent(const std::string& seats, bool lineFirst) {
    for (const int c : Model::LegalBoundaries(seats, !lineFirst)) {
        const std::string answered = Model::Seated(seats, c, !lineFirst);
        const int next = WinningLine::AnswerTo(c);
        if (!Model::IsLegal(answered, next, lineFirst) ||
            !LineBeatsEveryOpponent(Model::Seated(answered, next, lineFirst), lineFirst)) {
            return false;
        }
    }
    return true;
}

bool LineBeatsEveryOpponent(int seatCount) {
    std::string seats = Model::Opened(seatCount);
    const bool lineFirst = WinningLine::PlaysFirst(seatCount);
    if (!lineFirst) {
        const int first = WinningLine::FirstCoupleAsSecond(seatCount);
        if (!Model::IsLegal(seats, first, false)) {
            return false;
        }
        seats = Model::Seated(seats, first, false);
    }
    return LineBeatsEveryOpponent(seats, lineFirst);
}

// "From 9 seats on, an opponent that answers elsewhere can break it": below 9 seats the line
// beats every opponent, and on each table from 9 seats up to 22 some opponent escapes it.
TEST(WinningLineTest, BeatsEveryOpponentOnlyBelow9Seats) {
    for (int n = 3; n <= 22; ++n) {
        EXPECT_EQ(LineBeatsEveryOpponent(n), n < 9) << n << " seats";
    }
}

} // namespace
