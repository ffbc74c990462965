// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TGameEngine.h"

#include "RunKinds.h"
#include "SeatMemory.h"

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

TGameEngine::TGameEngine() = default;

TGameEngine::~TGameEngine() = default;

void TGameEngine::ReleaseSeats(void* seats) noexcept {
    std::free(seats);
}

void TGameEngine::StartGame(std::int32_t seatCount, std::int32_t humanFirst) {
    assert(seatCount >= 3);
    assert(humanFirst == 0 || humanFirst == 1);
    // Everything the new game needs is allocated first, so that the old game stays intact
    // until all of it succeeded; the moves after that cannot throw.
    const std::size_t distinct = ExactSum::DistinctBound(seatCount);
    ExactSum sum;
    sum.Reserve(distinct);
    ExactValue position;
    position.Reserve(ExactSum::RunCapacity(distinct));
    ExactValue trial;
    trial.Reserve(ExactSum::RunCapacity(distinct));
    RunKinds kinds;
    kinds.Reserve(RunKinds::KindBound(seatCount));
    // Zeroed memory rather than new: the zero bytes are already Empty seats.
    void* seats = AllocateZeroedSeats(static_cast<std::size_t>(seatCount), sizeof(SeatCode));
    if (seats == nullptr) {
        throw std::bad_alloc();
    }
    Seats.reset(static_cast<SeatCode*>(seats));
    exactSum_ = std::move(sum);
    positionValue_ = std::move(position);
    trialValue_ = std::move(trial);
    runKinds_ = std::move(kinds);
    SeatCount = seatCount;
    HumanFirst = humanFirst;
    AwaitingOpening = humanFirst == 1;
}

void TGameEngine::SeatOpeningCouple(std::int32_t seatCount) {
    AssertGameOf(seatCount);
    // Boundary 0: seat b - 1 wraps around to the last seat.
    Seats[seatCount - 1] = LowerCode(OpeningSide);
    Seats[0] = UpperCode(OpeningSide);
}

bool TGameEngine::CanSeatCouple(std::int32_t seatCount, std::int32_t b, PlayerSide side) const {
    AssertGameOf(seatCount);
    // Boundaries 0, 1 and seatCount - 1 touch the opening couple; keeping to the rest also
    // keeps b - 2 and b + 1 inside the array without wrapping around the table.
    if (b < 2 || b > seatCount - 2) {
        return false;
    }
    if (Seats[b - 1] != Empty || Seats[b] != Empty) {
        return false;
    }
    const SeatCode lower = LowerCode(side);
    const SeatCode upper = UpperCode(side);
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
    assert(Seats != nullptr);
    assert(b >= 2 && b <= SeatCount - 2);
    Seats[b - 1] = LowerCode(side);
    Seats[b] = UpperCode(side);
}

void TGameEngine::ClearCouple(std::int32_t b) {
    assert(Seats != nullptr);
    assert(b >= 2 && b <= SeatCount - 2);
    Seats[b - 1] = Empty;
    Seats[b] = Empty;
}

std::int32_t TGameEngine::FindHumanMove(std::int32_t seatCount) const {
    AssertGameOf(seatCount);
    const PlayerSide side = HumanSide();
    for (std::int32_t b = 2; b <= seatCount - 2; ++b) {
        if (CanSeatCouple(seatCount, b, side)) {
            return b;
        }
    }
    return NoBoundary;
}

TGameEngine::PlayerSide TGameEngine::HumanSide() const {
    return HumanFirst == 1 ? FirstPlayer : SecondPlayer;
}

TGameEngine::PlayerSide TGameEngine::ComputerSide() const {
    return HumanFirst == 1 ? SecondPlayer : FirstPlayer;
}
