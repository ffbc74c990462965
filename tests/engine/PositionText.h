#pragma once

#include "TGameEngine.h"

#include <cstdint>
#include <string>
#include <string_view>

// Positions in tests are written from seat 0 upward: W for a woman, M for a man and a dot
// for an empty seat, so "W..M" is the table of four seats right after the opening.

// Overwrites the seats of a game already started with as many seats as the text has.
inline void WritePosition(TGameEngine& engine, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        engine.Seats[i] = text[i] == 'M'   ? TGameEngine::Man
                          : text[i] == 'W' ? TGameEngine::Woman
                                           : TGameEngine::Empty;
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
    std::string text;
    for (std::int32_t i = 0; i < engine.SeatCount; ++i) {
        switch (engine.Seats[i]) {
        case TGameEngine::Empty:
            text += '.';
            break;
        case TGameEngine::Man:
            text += 'M';
            break;
        case TGameEngine::Woman:
            text += 'W';
            break;
        default:
            text += '?';
            break;
        }
    }
    return text;
}
