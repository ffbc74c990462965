// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Random games on random tables: every placement the engine allows is one the rules allow,
// the seats keep the shape the rules give them, the position value and the moves found are
// those of the referee, and the computer's search leaves the seats as it found them.

#include "Referee.h"
#include "TGameEngine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Side = TGameEngine::PlayerSide;

[[noreturn]] void Fail(const char* what, long long got, long long expected) {
    std::fprintf(stderr, "%s: got %lld, expected %lld\n", what, got, expected);
    std::abort();
}

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

Referee::Table SeatsOf(const TGameEngine& engine) {
    return Referee::Table(engine.Seats.get(), engine.Seats.get() + engine.SeatCount);
}

// The referee's table, and for every occupied seat the couple it belongs to.
struct Game {
    Referee::Table seats;
    std::vector<int> couple;
    int couples = 0;

    void Seat(int b, bool firstPlayer) {
        Referee::Place(seats, b, firstPlayer);
        couple[b - 1] = couple[b] = ++couples;
    }
};

void CheckShape(const TGameEngine& engine, const Game& game) {
    const int n = engine.SeatCount;
    const Referee::Table seats = SeatsOf(engine);
    Expect(seats == game.seats, "the seats are those of the placements made");
    Expect(seats[0] == Referee::Woman && seats[n - 1] == Referee::Man, "the opening couple stays");
    for (int i = 0; i + 1 < n; ++i) {
        const bool mixed = seats[i] != Referee::Empty && seats[i + 1] != Referee::Empty &&
                           seats[i] != seats[i + 1];
        if (mixed && game.couple[i] != game.couple[i + 1]) {
            Fail("a man beside a woman of another couple at seat", i, -1);
        }
    }
}

void CheckValue(TGameEngine& engine, const Game& game) {
    double value = 12.5; // stale outputs must be reset by the evaluation
    bool star = true;
    const std::int32_t result = engine.EvaluatePosition(engine.SeatCount, value, star);
    const Referee::Value expected = Referee::Evaluate(game.seats);
    if (value != expected.AsDouble()) {
        Fail("value, in units of 2^-52", static_cast<long long>(std::ldexp(value, Referee::Scale)),
             expected.units);
    }
    if (star != expected.star) {
        Fail("star", star, expected.star);
    }
    if (result != (expected.anyEmpty ? -1 : 0)) {
        Fail("evaluation result", result, expected.anyEmpty ? -1 : 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Mostly tables whose values the referee keeps exactly; now and then a larger one, where
    // only the rules and the shape of the seats are checked.
    const bool large = input.ConsumeIntegralInRange<int>(0, 7) == 0;
    const int n = large ? input.ConsumeIntegralInRange<int>(Referee::MaxSeats + 1, 600)
                        : input.ConsumeIntegralInRange<int>(3, Referee::MaxSeats);
    const bool humanFirst = input.ConsumeBool();

    TGameEngine engine;
    engine.StartGame(n, humanFirst ? 1 : 0);
    Expect(engine.SeatCount == n && engine.AwaitingOpening == humanFirst, "a new game");
    for (int i = 0; i < n; ++i) {
        Expect(engine.Seats[i] == TGameEngine::Empty, "a new table is empty");
    }
    engine.SeatOpeningCouple(n);
    Game game{Referee::Opened(n), std::vector<int>(static_cast<std::size_t>(n), 0), 0};

    const bool humanIsFirst = engine.HumanSide() == TGameEngine::FirstPlayer;
    Expect(humanIsFirst == humanFirst, "the human's side follows who moves first");
    Expect(engine.ComputerSide() != engine.HumanSide(), "the sides differ");

    CheckShape(engine, game);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: { // a couple of either side at any boundary, near the range or not
            const bool firstPlayer = input.ConsumeBool();
            const int b = input.ConsumeIntegralInRange<int>(-2, n + 1);
            const Side side = firstPlayer ? TGameEngine::FirstPlayer : TGameEngine::SecondPlayer;
            const bool allowed = engine.CanSeatCouple(n, b, side);
            if (allowed != Referee::Legal(game.seats, b, firstPlayer)) {
                Fail("CanSeatCouple at boundary", b, !allowed);
            }
            if (allowed) {
                engine.SeatCouple(b, side);
                game.Seat(b, firstPlayer);
            }
            break;
        }
        case 1: { // the computer's move, seated as the window seats it
            const Referee::Table before = SeatsOf(engine);
            double value = 0;
            bool star = false;
            const std::int32_t c = engine.ChooseComputerMove(n, value, star);
            Expect(SeatsOf(engine) == before,
                   "the computer's search leaves the seats as they were");
            const bool computerFirst = !humanFirst;
            if (!large) {
                const int expected = Referee::ComputerChoice(game.seats, computerFirst);
                if (c != expected) {
                    Fail("ChooseComputerMove", c, expected);
                }
            } else if (c >= 1 ? !Referee::Legal(game.seats, c, computerFirst)
                              : Referee::FirstLegal(game.seats, computerFirst) >= 0) {
                Fail("ChooseComputerMove, legal or -1 only without a move", c, -1);
            }
            if (c >= 1) {
                engine.SeatCouple(c, engine.ComputerSide());
                game.Seat(c, computerFirst);
            }
            break;
        }
        default: { // the human's first legal boundary
            const std::int32_t h = engine.FindHumanMove(n);
            const int expected = Referee::FirstLegal(game.seats, humanFirst);
            if (h != expected) {
                Fail("FindHumanMove", h, expected);
            }
            break;
        }
        }
        CheckShape(engine, game);
        if (!large) {
            CheckValue(engine, game);
        }
    }
    return 0;
}
