#include "TGameEngine.h"

#include <cmath>

namespace {

// One run of empty seats is a game of its own; its value depends only on the people at its
// two ends and on its length. The pattern repeats every six seats, each period halving the
// number.
void AddRunValue(TGameEngine::SeatCode left, TGameEngine::SeatCode right, std::int32_t length,
                 double& value, bool& star) {
    const std::int32_t phase = length % 6;
    if (left == right) {
        if (phase >= 3) {
            star = !star;
        }
        return;
    }
    if (phase == 1) {
        return;
    }
    if (phase == 4) {
        star = !star;
        return;
    }
    // A power of two: exact, down to the point where it underflows.
    const double number = std::ldexp(1.0, -((length - 1) / 3));
    if (left == TGameEngine::Woman) {
        value += number;
    } else {
        value -= number;
    }
}

} // namespace

std::int32_t TGameEngine::EvaluatePosition(std::int32_t seatCount, double& value, bool& star) {
    value = 0.0;
    star = false;
    std::int32_t result = 0;
    // Seats 0 and seatCount - 1 hold the opening couple, so every run has both ends.
    std::int32_t i = 1;
    for (;;) {
        while (i <= seatCount - 1 && Seats[i] != Empty) {
            ++i;
        }
        if (i > seatCount - 1) {
            return result;
        }
        const std::int32_t start = i;
        while (Seats[i] == Empty) {
            ++i;
        }
        AddRunValue(Seats[start - 1], Seats[i], i - start, value, star);
        result = -1;
    }
}
