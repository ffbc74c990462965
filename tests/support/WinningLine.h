// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"
#include "TGameEngine.h"
#include "Values.h"
#include "WhoCanWin.h"

#include <cstdint>
#include <string>
#include <vector>

// The line that beats this game's computer, as the README and the manual pages tell a player:
// take the side that can win; as the second player seat the first couple at boundary 2 when
// the seat count leaves 4 or 5 on division by 6, else at boundary 4; then answer the
// computer's couple at boundary c with a couple at c + 4.
namespace WinningLine {

constexpr bool PlaysFirst(std::int32_t seatCount) {
    return WhoCanWin::FirstPlayerWins(seatCount);
}

constexpr std::int32_t FirstCoupleAsSecond(std::int32_t seatCount) {
    return seatCount % 6 == 4 || seatCount % 6 == 5 ? 2 : 4;
}

constexpr std::int32_t AnswerTo(std::int32_t computersBoundary) {
    return computersBoundary + 4;
}

// One whole game of the line against the engine's ChooseComputerMove, every move of either
// side held against the model's account of the rules.
struct Game {
    std::vector<std::int32_t> asked; // the line's boundaries, in the order it asked for them
    // The model's value after each of them, on the tables up to ValuedUpTo seats.
    std::vector<Model::PositionValue> afterLine;
    bool lineWon = false;
    std::string fault; // what went wrong other than losing, if anything
};

// Valuing every position costs a pass over the seats per couple: kept to the smaller tables.
constexpr std::int32_t ValuedUpTo = 600;

inline Game Play(std::int32_t seatCount) {
    const bool lineFirst = PlaysFirst(seatCount);
    TGameEngine engine;
    engine.StartGame(seatCount, lineFirst ? 1 : 0);
    engine.SeatOpeningCouple(seatCount);
    engine.AwaitingOpening = false;
    std::string table = Model::Opened(seatCount);
    const bool valued = seatCount <= ValuedUpTo;
    Game game;

    // The computer's answer, or NoBoundary once it has none left.
    auto computerMoves = [&]() -> std::int32_t {
        double value = 0.0;
        bool star = false;
        const std::int32_t c = engine.ChooseComputerMove(seatCount, value, star);
        if (c < 1) {
            if (Model::FirstLegal(table, !lineFirst) != -1) {
                game.fault = "the computer gave up with a move left";
            }
            return TGameEngine::NoBoundary;
        }
        if (!Model::IsLegal(table, c, !lineFirst)) {
            game.fault = "the computer seated a couple at " + std::to_string(c) + " unlawfully";
            return TGameEngine::NoBoundary;
        }
        engine.SeatCouple(c, engine.ComputerSide());
        table = Model::Seated(table, c, !lineFirst);
        return c;
    };

    std::int32_t next = 0;
    if (lineFirst) {
        const std::int32_t c = computerMoves();
        if (c == TGameEngine::NoBoundary) {
            game.lineWon = game.fault.empty();
            return game;
        }
        next = AnswerTo(c);
    } else {
        next = FirstCoupleAsSecond(seatCount);
    }
    for (;;) {
        if (!Model::IsLegal(table, next, lineFirst)) {
            if (Model::FirstLegal(table, lineFirst) != -1) {
                game.fault = "the line asked for " + std::to_string(next) + ", where it may not";
            }
            return game;
        }
        game.asked.push_back(next);
        engine.SeatCouple(next, engine.HumanSide());
        table = Model::Seated(table, next, lineFirst);
        if (valued) {
            game.afterLine.push_back(Model::ValueOf(table));
        }
        const std::int32_t c = computerMoves();
        if (c == TGameEngine::NoBoundary) {
            game.lineWon = game.fault.empty();
            return game;
        }
        next = AnswerTo(c);
    }
}

} // namespace WinningLine
