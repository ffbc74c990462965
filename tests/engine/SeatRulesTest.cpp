// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "PositionText.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

// The failed-allocation test makes the shortage real under an address-space limit, read from
// /proc and enforced by Linux; other systems give it no such cap (a Job object would cap
// memory on Windows, but Wine does not enforce one).
#if defined(__linux__)
#define TEVALUNE_ADDRESS_SPACE_CAP 1
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using Side = TGameEngine::PlayerSide;

std::string OpeningPosition(int seatCount) {
    return "W" + std::string(static_cast<std::size_t>(seatCount - 2), '.') + "M";
}

TEST(GameStateTest, NoGameBeforeTheFirstStart) {
    const TGameEngine engine;
    EXPECT_EQ(engine.Seats, nullptr);
    EXPECT_EQ(engine.SeatCount, 0);
    EXPECT_EQ(engine.HumanFirst, 0);
    EXPECT_FALSE(engine.AwaitingOpening);
}

TEST(GameStateTest, StartGameSetsUpAnEmptyTableForEitherSide) {
    for (const std::int32_t humanFirst : {0, 1}) {
        for (const std::int32_t seatCount : {3, 4, 22, 1000}) {
            TGameEngine engine;
            engine.StartGame(seatCount, humanFirst);
            ASSERT_NE(engine.Seats, nullptr);
            EXPECT_EQ(engine.SeatCount, seatCount);
            EXPECT_EQ(engine.HumanFirst, humanFirst);
            EXPECT_EQ(engine.AwaitingOpening, humanFirst == 1);
            EXPECT_EQ(PositionText(engine), std::string(static_cast<std::size_t>(seatCount), '.'));
        }
    }
}

TEST(GameStateTest, StartGameReplacesTheGameInProgress) {
    TGameEngine engine;
    LoadPosition(engine, "WWM..WM..M", 1);
    engine.AwaitingOpening = true;
    engine.StartGame(5, 0);
    EXPECT_EQ(engine.SeatCount, 5);
    EXPECT_EQ(engine.HumanFirst, 0);
    EXPECT_FALSE(engine.AwaitingOpening);
    EXPECT_EQ(PositionText(engine), ".....");

    engine.StartGame(12, 1);
    EXPECT_EQ(engine.SeatCount, 12);
    EXPECT_EQ(engine.HumanFirst, 1);
    EXPECT_TRUE(engine.AwaitingOpening);
    EXPECT_EQ(PositionText(engine), "............");
}

#ifdef TEVALUNE_ADDRESS_SPACE_CAP
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif
#else
constexpr bool UnderAddressSanitizer = false;
#endif

// Runs in a child process whose address space is too small for the new table: returns what
// went wrong, empty when the failed start left the old game exactly as it was.
std::string FailedStartKeepsTheOldGame() {
    if (!UnderAddressSanitizer) {
        // The sanitizer build is capped through its allocator options instead, since its
        // shadow memory does not fit under an address-space limit.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
            (rlim_t{256} << 20);
        const rlimit cap{limit, limit};
        if (setrlimit(RLIMIT_AS, &cap) != 0) {
            return "setrlimit failed";
        }
    }
    TGameEngine engine;
    LoadPosition(engine, "WWM..WM..M", 1);
    engine.AwaitingOpening = true;
    const TGameEngine::SeatCode* const before = engine.Seats.get();
    try {
        engine.StartGame(INT32_MAX, 0);
        return "StartGame did not throw";
    } catch (const std::bad_alloc&) {
    }
    if (engine.Seats.get() != before) {
        return "the seat array was replaced";
    }
    if (PositionText(engine) != "WWM..WM..M") {
        return "the seats changed to " + PositionText(engine);
    }
    if (engine.SeatCount != 10 || engine.HumanFirst != 1 || !engine.AwaitingOpening) {
        return "the game fields changed";
    }
    return {};
}
#endif

TEST(GameStateTest, StartGameThatCannotAllocateLeavesTheGameAsItWas) {
#ifndef TEVALUNE_ADDRESS_SPACE_CAP
    GTEST_SKIP() << "no memory cap on this system to make the shortage real: Linux enforces an "
                    "address-space limit; on Windows a Job object would, but Wine ignores it";
#else
    // Re-executing the binary lets the sanitizer build read the allocator options below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const oldOptions = std::getenv("ASAN_OPTIONS");
    const std::string saved = oldOptions != nullptr ? oldOptions : "";
    const std::string options = saved + (saved.empty() ? "" : ":") +
                                "allocator_may_return_null=1:max_allocation_size_mb=1024";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    EXPECT_EXIT(
        {
            const std::string fault = FailedStartKeepsTheOldGame();
            std::fprintf(stderr, "%s\n", fault.empty() ? "kept" : fault.c_str());
            std::exit(fault.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "kept");
    if (oldOptions != nullptr) {
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    } else {
        unsetenv("ASAN_OPTIONS");
    }
#endif
}

TEST(GameStateTest, OpeningCoupleIsTheSameWhoeverOpens) {
    for (const std::int32_t humanFirst : {0, 1}) {
        for (const std::int32_t seatCount : {3, 4, 5, 22}) {
            TGameEngine engine;
            engine.StartGame(seatCount, humanFirst);
            engine.SeatOpeningCouple(seatCount);
            EXPECT_EQ(PositionText(engine), OpeningPosition(seatCount)) << humanFirst;
        }
    }
}

TEST(GameStateTest, SidesFollowWhoMovesFirst) {
    TGameEngine engine;
    engine.StartGame(6, 1);
    EXPECT_EQ(engine.HumanSide(), TGameEngine::FirstPlayer);
    EXPECT_EQ(engine.ComputerSide(), TGameEngine::SecondPlayer);
    engine.StartGame(6, 0);
    EXPECT_EQ(engine.HumanSide(), TGameEngine::SecondPlayer);
    EXPECT_EQ(engine.ComputerSide(), TGameEngine::FirstPlayer);
}

TEST(GameStateTest, CouplesAreSeatedInTheirSidesOrderAndTakenBack) {
    TGameEngine engine;
    LoadPosition(engine, "W........M", 0);
    engine.SeatCouple(3, TGameEngine::FirstPlayer);
    EXPECT_EQ(PositionText(engine), "W.MW.....M");
    engine.SeatCouple(7, TGameEngine::SecondPlayer);
    EXPECT_EQ(PositionText(engine), "W.MW..WM.M");
    engine.ClearCouple(3);
    EXPECT_EQ(PositionText(engine), "W.....WM.M");
    engine.ClearCouple(7);
    EXPECT_EQ(PositionText(engine), "W........M");
}

struct RuleCase {
    const char* position;
    std::int32_t boundary;
    bool firstPlayerMay;
    bool secondPlayerMay;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.position << " at boundary " << c.boundary;
}

std::string Name(const RuleCase& c) {
    return TestRules::PositionName(c.position) + "_At" + std::to_string(c.boundary);
}

class PlacementRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(PlacementRuleTest, AllowsOnlyWhatTheRuleAllows) {
    const RuleCase& c = GetParam();
    TGameEngine engine;
    LoadPosition(engine, c.position, 0);
    const std::string before = PositionText(engine);
    EXPECT_EQ(engine.CanSeatCouple(engine.SeatCount, c.boundary, TGameEngine::FirstPlayer),
              c.firstPlayerMay);
    EXPECT_EQ(engine.CanSeatCouple(engine.SeatCount, c.boundary, TGameEngine::SecondPlayer),
              c.secondPlayerMay);
    EXPECT_EQ(PositionText(engine), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementRuleTest,
    testing::Values(
        // Three seats: no boundary lies in 2 .. seatCount - 2.
        RuleCase{"W.M", 0, false, false}, RuleCase{"W.M", 1, false, false},
        RuleCase{"W.M", 2, false, false},
        // Four seats: the first player's man would sit beside the opening woman.
        RuleCase{"W..M", 2, false, true},
        // Five seats: the first player is barred by seat 0 at 2 and by seat 4 at 3.
        RuleCase{"W...M", 2, false, true}, RuleCase{"W...M", 3, false, true},
        // Twenty-two seats after the opening, at the ends of the range and beyond.
        RuleCase{"W....................M", 0, false, false},
        RuleCase{"W....................M", 1, false, false},
        RuleCase{"W....................M", 2, false, true},
        RuleCase{"W....................M", 3, true, true},
        RuleCase{"W....................M", 19, true, true},
        RuleCase{"W....................M", 20, false, true},
        RuleCase{"W....................M", 21, false, false},
        // Boundaries 0, 1 and seatCount - 1 are out of range even on an empty table.
        RuleCase{"......", 0, false, false}, RuleCase{"......", 1, false, false},
        RuleCase{"......", 2, true, true}, RuleCase{"......", 4, true, true},
        RuleCase{"......", 5, false, false},
        // A boundary with either of its seats taken, whatever the neighbours.
        RuleCase{"W..WM....M", 3, false, false}, RuleCase{"W..WM....M", 4, false, false},
        RuleCase{"W..WM....M", 5, false, false},
        // Empty outer neighbours allow both sides.
        RuleCase{"W..WM....M", 7, true, true},
        // A man below and a woman above suit only the first player ...
        RuleCase{"WWM..WM..M", 4, true, false},
        // ... a woman below and a man above only the second player ...
        RuleCase{"W.MW..MW.M", 5, false, true},
        // ... and a man on both sides neither of them.
        RuleCase{"WWM..WM..M", 8, false, false}),
    NameOfCase());

struct HumanMoveCase {
    const char* position;
    std::int32_t humanFirst;
    std::int32_t expected;
};

void PrintTo(const HumanMoveCase& c, std::ostream* os) {
    *os << c.position << (c.humanFirst == 1 ? " human first" : " human second");
}

std::string Name(const HumanMoveCase& c) {
    return TestRules::PositionName(c.position) +
           (c.humanFirst == 1 ? "_HumanFirst" : "_HumanSecond");
}

class FindHumanMoveTest : public testing::TestWithParam<HumanMoveCase> {};

TEST_P(FindHumanMoveTest, ReturnsTheSmallestLegalBoundary) {
    const HumanMoveCase& c = GetParam();
    TGameEngine engine;
    LoadPosition(engine, c.position, c.humanFirst);
    EXPECT_EQ(engine.FindHumanMove(engine.SeatCount), c.expected);
    EXPECT_EQ(PositionText(engine), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindHumanMoveTest,
    testing::Values(HumanMoveCase{"W.M", 1, -1}, HumanMoveCase{"W.M", 0, -1},
                    HumanMoveCase{"W..M", 1, -1}, HumanMoveCase{"W..M", 0, 2},
                    HumanMoveCase{"W...M", 1, -1}, HumanMoveCase{"W...M", 0, 2},
                    HumanMoveCase{"W....................M", 1, 3},
                    HumanMoveCase{"W....................M", 0, 2},
                    // Several legal boundaries, the smallest after filled and barred ones.
                    HumanMoveCase{"WWM..WM......M", 1, 4}, HumanMoveCase{"WWM..WM......M", 0, 9},
                    HumanMoveCase{"WWM..WM..M", 0, -1}),
    NameOfCase());

} // namespace
