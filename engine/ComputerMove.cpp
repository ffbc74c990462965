#include "TGameEngine.h"

namespace {

// With the human to move next, the position is the computer's when the value leans its way
// whatever the star, or is exactly zero without a star (the side to move, the human, loses).
bool IsWonFor(TGameEngine::PlayerSide side, double value, bool star) {
    if (value == 0.0) {
        return !star;
    }
    return side == TGameEngine::FirstPlayer ? value < 0.0 : value > 0.0;
}

} // namespace

std::int32_t TGameEngine::ChooseComputerMove(std::int32_t seatCount, double& value, bool& star) {
    const PlayerSide side = ComputerSide();
    // Trial couples go straight into the seats and are taken back before anything else,
    // so nothing is copied or allocated.
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (!CanSeatCouple(seatCount, b, side)) {
            continue;
        }
        SeatCouple(b, side);
        const std::int32_t result = EvaluatePosition(seatCount, value, star);
        ClearCouple(b);
        // A trial that fills the table reads as 0 and is never taken here; it is then the
        // only legal move and the fallback below returns it.
        if (result == -1 && IsWonFor(side, value, star)) {
            return b;
        }
    }
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (CanSeatCouple(seatCount, b, side)) {
            return b;
        }
    }
    return -1;
}
