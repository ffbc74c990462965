// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExactSum.h"
#include "ExactValue.h"
#include "RunKinds.h"
#include "Types.h"

#include <cassert>
#include <cstdint>
#include <memory>

// The game of seating couples around a round table: the seat ring, the rule of
// placement, the position value and the computer's choice of move. No user interface:
// the main window derives from this class and so owns the game state.
//
// Seats are numbered 0 .. SeatCount - 1 counter-clockwise from the right-hand end of the
// table. Boundary b is the line between seat b - 1 and seat b; a couple seated at b fills
// those two seats. Moves use boundaries 2 .. SeatCount - 2; the opening couple sits at
// boundary 0, in seats SeatCount - 1 and 0. Every operation that takes a seatCount must be
// passed SeatCount, and every one that reads or writes seats needs a game in progress.
class TGameEngine {
public:
    // ---- Types and the codes each side seats (Types.h) ----

    using SeatCode = GameTypes::SeatCode;
    using enum GameTypes::SeatCode;
    using PlayerSide = GameTypes::PlayerSide;
    using enum GameTypes::PlayerSide;

    // The answer of a search for a boundary that found none, and of a point that names none.
    static constexpr std::int32_t NoBoundary = -1;

    // The opening couple is always seated in the first player's orientation, whoever opens.
    static constexpr PlayerSide OpeningSide = FirstPlayer;

    // Types.h's helpers, under the names the game's code calls them by.
    static constexpr SeatCode OtherSex(SeatCode c) { return GameTypes::OtherSex(c); }
    static constexpr SeatCode LowerCode(PlayerSide side) { return GameTypes::LowerCode(side); }
    static constexpr SeatCode UpperCode(PlayerSide side) { return GameTypes::UpperCode(side); }

    // ---- The game state (SeatRules.cpp) ----

    // No game until the first StartGame.
    TGameEngine();
    ~TGameEngine();
    // One engine is one game; the seat array is never shared.
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // Seats is null until the first StartGame; the array comes from calloc (SeatMemory.cpp),
    // so it goes back through std::free.
    std::unique_ptr<SeatCode[], void (*)(void*)> Seats{nullptr, &ReleaseSeats};
    std::int32_t SeatCount = 0;   // 3 or more while a game is in progress
    std::int32_t HumanFirst = 0;  // 1 when the human is FirstPlayer, else 0
    bool AwaitingOpening = false; // the human's opening press is still to come

    // ---- Seat ring and rules (SeatRules.cpp) ----

    // Replaces the game by a new one of seatCount (>= 3) empty seats. The new seat array
    // and the workspace of exact values are allocated before the old ones are released: on
    // std::bad_alloc the game in progress is left exactly as it was.
    void StartGame(std::int32_t seatCount, std::int32_t humanFirst);

    // The opening move at boundary 0 in OpeningSide's orientation; not tested by the rule.
    void SeatOpeningCouple(std::int32_t seatCount);

    // The rule of placement, the same for both sides and for every caller: b lies in
    // 2 .. seatCount - 2, both its seats are empty, and neither outer neighbour holds the
    // other sex of the couple member beside it. Other code relies on the same rule without
    // calling it at every boundary: the computer's reply (ComputerMove.cpp) tests
    // only the two boundaries at the ends of a run, since inside a run both outer neighbours
    // are empty; and the run values (RunValue.h) are the values of the game this rule
    // defines on one run. A change here has to be carried into both.
    bool CanSeatCouple(std::int32_t seatCount, std::int32_t b, PlayerSide side) const;

    // Writes the side's couple at b, where CanSeatCouple holds; does not test again.
    void SeatCouple(std::int32_t b, PlayerSide side);

    // Empties seats b - 1 and b. Kept as the counterpart of SeatCouple in the engine's
    // interface, though the game itself never takes a couple back: only the tests and the
    // benchmarks use it, to undo placements of their own.
    void ClearCouple(std::int32_t b);

    // The smallest boundary where HumanSide may seat a couple, or NoBoundary.
    std::int32_t FindHumanMove(std::int32_t seatCount) const;

    // The sides of the game in progress, from HumanFirst.
    PlayerSide HumanSide() const;
    PlayerSide ComputerSide() const;

    // ---- Position value (PositionValue.cpp; RunValue.h, ExactSum.cpp, ExactValue.cpp) ----

    // -1 when at least one seat is empty, 0 when the table is full; value and star are
    // reset on entry and then hold the position value, value rounded to the nearest double.
    // One pass over the seats, no allocation. Needs the opening couple seated.
    std::int32_t EvaluatePosition(std::int32_t seatCount, double& value, bool& star);

    // The exact value of the position of the last EvaluatePosition.
    const ExactValue& PositionValue() const { return positionValue_; }

    // ---- The computer's move (ComputerMove.cpp) ----

    // The first boundary after which the position is won for the computer, else the
    // first legal one, else NoBoundary. Leaves the seats as they were; value and star are
    // those of the last trial, untouched when there was none. One walk over the seats,
    // then a search over the kinds of run, not over the boundaries.
    std::int32_t ChooseComputerMove(std::int32_t seatCount, double& value, bool& star);

private:
    // SeatRules.cpp: the deleter of Seats.
    static void ReleaseSeats(void* seats) noexcept;

    // PositionValue.cpp: one walk over the seats that counts the runs by kind into
    // runKinds_, then adds up their values into exactSum_ and star; returns the number of
    // empty seats.
    std::int64_t SumRuns(std::int32_t seatCount, bool& star);

    // The precondition of every operation that is passed a seat count: a game is in
    // progress and the count is its own. Checked where assertions are compiled in.
    void AssertGameOf([[maybe_unused]] std::int32_t seatCount) const {
        assert(Seats != nullptr);
        assert(seatCount == SeatCount);
    }

    // Reading the runs needs the opening couple: it closes the first and the last run.
    void AssertOpened([[maybe_unused]] std::int32_t seatCount) const {
        assert(Seats[0] != Empty && Seats[seatCount - 1] != Empty);
    }

    // Workspace of exact values, sized by StartGame so that evaluating never allocates.
    ExactSum exactSum_;
    ExactValue positionValue_;
    ExactValue trialValue_; // ChooseComputerMove's, so that PositionValue stays put
    RunKinds runKinds_;
};
