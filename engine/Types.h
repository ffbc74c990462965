// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The engine's floor: what a seat holds and who seats a couple. Everything above it, the run
// table (RunValue.h) as well as the game (TGameEngine.h), names them from here; TGameEngine
// brings them into its own scope, so that the game's code reads TGameEngine::Man as before.
namespace GameTypes {

// What one seat holds, as a 32-bit integer per seat. Empty is zero so that a freshly zeroed
// array is an empty table; nothing but these three values is ever stored.
enum SeatCode : std::int32_t { Empty = 0, Man = 1, Woman = 2 };

// The two sides differ only in the orientation of their couples: FirstPlayer seats a man in
// seat b - 1 and a woman in seat b, SecondPlayer the reverse. A positive position value
// favours SecondPlayer.
enum PlayerSide : std::int32_t { FirstPlayer, SecondPlayer };

// The partner's sex of an occupied seat; the rule bars exactly this sex beside a couple.
constexpr SeatCode OtherSex(SeatCode c) {
    return c == Man ? Woman : Man;
}

// The codes a side writes at boundary b: LowerCode to seat b - 1, UpperCode to seat b.
constexpr SeatCode LowerCode(PlayerSide side) {
    return side == FirstPlayer ? Man : Woman;
}
constexpr SeatCode UpperCode(PlayerSide side) {
    return OtherSex(LowerCode(side));
}

// The sign of a value that favours the side.
constexpr int SignFor(PlayerSide side) {
    return side == FirstPlayer ? -1 : 1;
}

} // namespace GameTypes
