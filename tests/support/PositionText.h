// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SeatText.h"
#include "TGameEngine.h"

#include <cstdint>
#include <string>
#include <string_view>

// Positions in the engine's seats, in the notation of SeatText.h.

static_assert(TestRules::Empty == int{TGameEngine::Empty} &&
                  TestRules::Man == int{TGameEngine::Man} &&
                  TestRules::Woman == int{TGameEngine::Woman},
              "the tests write and read the engine's seats in their own codes");

// Overwrites the seats of a game already started with as many seats as the text has.
inline void WritePosition(TGameEngine& engine, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        engine.Seats[i] = static_cast<TGameEngine::SeatCode>(TestRules::SeatCodeOf(text[i]));
    }
}

// Starts a game of text.size() seats and fills it as the text says. The opening is taken
// as done, so AwaitingOpening is clear whoever moves first.
inline void LoadPosition(TGameEngine& engine, std::string_view text, std::int32_t humanFirst) {
    engine.StartGame(static_cast<std::int32_t>(text.size()), humanFirst);
    WritePosition(engine, text);
    engine.AwaitingOpening = false;
}

// The seats of the game in progress in the same notation; any other code shows as '?'.
inline std::string PositionText(const TGameEngine& engine) {
    return TestRules::SeatText(engine.Seats.get(), engine.Seats.get() + engine.SeatCount);
}
