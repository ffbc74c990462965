#include "TGameEngine.h"

#include "SeatMemory.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

TGameEngine::TGameEngine() = default;

TGameEngine::~TGameEngine() = default;

void TGameEngine::ReleaseSeats(void* seats) noexcept {
    std::free(seats);
}

void TGameEngine::StartGame(std::int32_t seatCount, std::int32_t humanFirst) {
    // Everything the new game needs is allocated first, so that the old game stays intact
    // until all of it succeeded; the moves after that cannot throw.
    const std::size_t distinct = ExactSum::DistinctBound(seatCount);
    ExactSum sum;
    sum.Reserve(distinct);
    ExactValue position;
    position.Reserve(ExactSum::RunCapacity(distinct));
    ExactValue trial;
    trial.Reserve(ExactSum::RunCapacity(distinct));
    // Zeroed memory rather than new: the zero bytes are already Empty seats.
    void* seats = AllocateZeroedSeats(static_cast<std::size_t>(seatCount), sizeof(SeatCode));
    if (seats == nullptr) {
        throw std::bad_alloc();
    }
    Seats.reset(static_cast<SeatCode*>(seats));
    exactSum_ = std::move(sum);
    positionValue_ = std::move(position);
    trialValue_ = std::move(trial);
    SeatCount = seatCount;
    HumanFirst = humanFirst;
    AwaitingOpening = humanFirst == 1;
}

void TGameEngine::SeatOpeningCouple(std::int32_t seatCount) {
    // Always the first player's orientation at boundary 0, whoever opens.
    Seats[seatCount - 1] = Man;
    Seats[0] = Woman;
}

bool TGameEngine::CanSeatCouple(std::int32_t seatCount, std::int32_t b, PlayerSide side) const {
    // Boundaries 0, 1 and seatCount - 1 touch the opening couple; keeping to the rest also
    // keeps b - 2 and b + 1 inside the array without wrapping around the table.
    if (b < 2 || b > seatCount - 2) {
        return false;
    }
    if (Seats[b - 1] != Empty || Seats[b] != Empty) {
        return false;
    }
    const SeatCode lower = side == FirstPlayer ? Man : Woman;
    const SeatCode upper = side == FirstPlayer ? Woman : Man;
    const SeatCode beforeLower = Seats[b - 2];
    const SeatCode afterUpper = Seats[b + 1];
    // An empty neighbour or one of the same sex is fine; only the other sex is barred.
    if (beforeLower != Empty && beforeLower != lower) {
        return false;
    }
    if (afterUpper != Empty && afterUpper != upper) {
        return false;
    }
    return true;
}

void TGameEngine::SeatCouple(std::int32_t b, PlayerSide side) {
    Seats[b - 1] = side == FirstPlayer ? Man : Woman;
    Seats[b] = side == FirstPlayer ? Woman : Man;
}

void TGameEngine::ClearCouple(std::int32_t b) {
    Seats[b - 1] = Empty;
    Seats[b] = Empty;
}

std::int32_t TGameEngine::FindHumanMove(std::int32_t seatCount) const {
    const PlayerSide side = HumanSide();
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (CanSeatCouple(seatCount, b, side)) {
            return b;
        }
    }
    return -1;
}

TGameEngine::PlayerSide TGameEngine::HumanSide() const {
    return HumanFirst == 1 ? FirstPlayer : SecondPlayer;
}

TGameEngine::PlayerSide TGameEngine::ComputerSide() const {
    return HumanFirst == 1 ? SecondPlayer : FirstPlayer;
}
