// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunValue.h"
#include "Types.h"

#include <cstdint>

// The facts of the run table that the computer's reply (ComputerMove.cpp) relies on for its
// shortcuts, and the lemma behind them (docs/ENGINE.md), each a test of one piece of a trial at
// one length. ComputerMove.cpp checks them for short pieces when it compiles; RunValueProofTest
// proves them at every length, reading them, like ValueOfRun, with a length that stands for a
// whole class of lengths at once. Each reads the engine's table unless handed another, so that
// the proof can show it rejecting a wrong one. docs/ENGINE.md names them T1, T2, T3 and S.
namespace ReplyFacts {

using GameTypes::PlayerSide;
using GameTypes::SeatCode;

// The first winning trial of a run has a left piece of fewer than FirstWinsBefore seats:
// docs/ENGINE.md proves it from the facts below ("The computer's first winning trial in a
// run"), and FirstWinInRunTest checks it against ValueOfRun for every run up to 300 seats.
inline constexpr std::int32_t FirstWinsBefore = RunTable::SeatsPerHalving;

// The engine's table, as the facts read it: runs(left, right, length).
struct EngineRuns {
    template <typename Length>
    constexpr RunValueOf<Length> operator()(SeatCode left, SeatCode right,
                                            const Length& length) const {
        return ValueOfRun(left, right, length);
    }
};

// T1: a piece of `length` seats beside the side's couple, between `end` and the couple's
// member, carries a number only of the other side's sign: the pieces can only take from the
// side that seats the couple.
template <typename Length, typename Runs = EngineRuns>
constexpr bool PiecesOnlyTakeFrom(PlayerSide side, SeatCode end, const Length& length,
                                  const Runs& runs = {}) {
    for (const auto& piece : {runs(end, GameTypes::LowerCode(side), length),
                              runs(GameTypes::UpperCode(side), end, length)}) {
        if (piece.hasTerm && piece.term.sign != -GameTypes::SignFor(side)) {
            return false;
        }
    }
    return true;
}

// T2: between a man and a woman, a piece of one seat or more carries no number exactly when
// its length is one past a multiple of SeatsPerHalving; its exponent never falls as it grows,
// and SeatsPerHalving lengths in a row share one (the first of them carries none). So the
// next length that carries a number has the same exponent one seat on, in the same group,
// and one no smaller two seats on, in the next group.
template <typename Length, typename Runs = EngineRuns>
constexpr bool ExponentsRiseInThrees(SeatCode left, SeatCode right, const Length& length,
                                     const Runs& runs = {}) {
    if (left == right || length == 0) {
        return true;
    }
    const auto piece = runs(left, right, length);
    const Length phase = length % RunTable::SeatsPerHalving;
    if (piece.hasTerm != (phase != 1)) {
        return false;
    }
    if (!piece.hasTerm) {
        return true;
    }
    const bool sameGroup = phase == 2;
    const auto next = runs(left, right, length + (sameGroup ? 1 : 2));
    return next.hasTerm && (sameGroup ? next.term.exponent == piece.term.exponent
                                      : next.term.exponent >= piece.term.exponent);
}

// T3: a run that carries a number has no star.
template <typename Length, typename Runs = EngineRuns>
constexpr bool NoStarBesideANumber(SeatCode left, SeatCode right, const Length& length,
                                   const Runs& runs = {}) {
    const auto run = runs(left, right, length);
    return !(run.hasTerm && run.star);
}

// S, the shift fact: a piece longer by FirstWinsBefore seats has, between one sex, still no
// number and the other star; between a man and a woman, half the number, or still none and
// the other star. An empty piece between a man and a woman is left out: it would lie at an
// end of the run that the rule bars.
template <typename Length, typename Runs = EngineRuns>
constexpr bool ShiftFactHolds(SeatCode left, SeatCode right, const Length& length,
                              const Runs& runs = {}) {
    if (left != right && length == 0) {
        return true;
    }
    const auto shorter = runs(left, right, length);
    const auto longer = runs(left, right, length + FirstWinsBefore);
    if (shorter.hasTerm || longer.hasTerm) {
        return shorter.hasTerm && longer.hasTerm && !longer.star &&
               longer.term.exponent == shorter.term.exponent + 1;
    }
    return longer.star != shorter.star;
}

} // namespace ReplyFacts
