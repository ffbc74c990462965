#pragma once

#include "ExactSum.h"
#include "ExactValue.h"

#include <cstdint>
#include <memory>

// The game of seating couples around a round table: the seat ring, the rule of
// placement, the position value and the computer's choice of move. No user interface:
// the main window derives from this class and so owns the game state.
class TGameEngine {
public:
    // What one seat holds.
    enum SeatCode : std::int32_t { Empty = 0, Man = 1, Woman = 2 };

    // FirstPlayer seats a man in seat b - 1 and a woman in seat b; SecondPlayer the reverse.
    enum PlayerSide : std::int32_t { FirstPlayer, SecondPlayer };

    TGameEngine();
    ~TGameEngine();
    TGameEngine(const TGameEngine&) = delete;
    TGameEngine& operator=(const TGameEngine&) = delete;

    // The game state. Seats is null until the first StartGame; the array comes from calloc,
    // so it goes back through std::free.
    std::unique_ptr<SeatCode[], void (*)(void*)> Seats{nullptr, &ReleaseSeats};
    std::int32_t SeatCount = 0;
    std::int32_t HumanFirst = 0;
    bool AwaitingOpening = false;

    // Replaces the game by a new one of seatCount (>= 3) empty seats. The new seat array
    // and the workspace of exact values are allocated before the old ones are released: on
    // std::bad_alloc the game in progress is left exactly as it was.
    void StartGame(std::int32_t seatCount, std::int32_t humanFirst);
    void SeatOpeningCouple(std::int32_t seatCount);
    bool CanSeatCouple(std::int32_t seatCount, std::int32_t b, PlayerSide side) const;
    void SeatCouple(std::int32_t b, PlayerSide side);
    void ClearCouple(std::int32_t b);
    std::int32_t FindHumanMove(std::int32_t seatCount) const;
    PlayerSide HumanSide() const;
    PlayerSide ComputerSide() const;

    // -1 when at least one seat is empty, 0 when the table is full; value and star are
    // reset on entry and then hold the position value, value rounded to the nearest double.
    // One pass over the seats, no allocation.
    std::int32_t EvaluatePosition(std::int32_t seatCount, double& value, bool& star);

    // The exact value of the position of the last EvaluatePosition.
    const ExactValue& PositionValue() const { return positionValue_; }

    // The first boundary after which the position is won for the computer, else the
    // first legal one, else -1. Leaves the seats as they were; value and star are those of
    // the last trial, untouched when there was none. Linear in the seat count.
    std::int32_t ChooseComputerMove(std::int32_t seatCount, double& value, bool& star);

private:
    static void ReleaseSeats(void* seats) noexcept;

    // Adds up the runs into exactSum_ and star; returns the number of empty seats.
    std::int64_t SumRuns(std::int32_t seatCount, bool& star);

    ExactSum exactSum_;
    ExactValue positionValue_;
    ExactValue trialValue_; // ChooseComputerMove's, so that PositionValue stays put
};
