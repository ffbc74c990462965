#pragma once

#include "ExactValue.h"
#include "TGameEngine.h"

#include <cstdint>

// What one run of empty seats adds to the position value: a term +-2^-k, a star, or
// nothing. The run is a game of its own; its value depends only on the people at its two
// ends and on its length, and the pattern repeats every six seats, each period halving the
// number. These are the values of the game that the rule of placement (CanSeatCouple)
// defines on one run; RunValueInductionTest derives them from that rule again.
struct RunValue {
    bool hasTerm = false;
    DyadicTerm term{0, 0};
    bool star = false;
};

inline RunValue ValueOfRun(TGameEngine::SeatCode left, TGameEngine::SeatCode right,
                           std::int32_t length) {
    RunValue run;
    if (length == 0) {
        // No seats, no move: worth 0. The pattern below holds from one seat on.
        return run;
    }
    const std::int32_t phase = length % 6;
    if (left == right) {
        run.star = phase >= 3;
    } else if (phase == 4) {
        run.star = true;
    } else if (phase != 1) {
        run.hasTerm = true;
        run.term = {(length - 1) / 3, left == TGameEngine::Woman ? 1 : -1};
    }
    return run;
}
