// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Random games on random tables: every placement the engine allows is one the rules allow,
// the seats keep the shape the rules give them, the position value and the moves found are
// those of the model of the game, and the computer's search leaves the seats as it found them.

#include "Decimal.h"
#include "PositionText.h"
#include "Rules.h"
#include "TGameEngine.h"
#include "Values.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

// The model's table, and the couple every occupied seat belongs to.
struct Game {
    std::string seats;
    Model::Ledger couples;

    void Seat(int b, bool firstPlayer) {
        seats = Model::Seated(seats, b, firstPlayer);
        couples.Seat(b);
    }
};

void CheckShape(const TGameEngine& engine, const Game& game) {
    const std::string seats = PositionText(engine);
    Expect(seats == game.seats, "the seats are those of the placements made");
    Expect(seats.front() == 'W' && seats.back() == 'M', "the opening couple stays");
    if (const std::optional<int> i = Model::StrangersSideBySide(seats, game.couples)) {
        Fail("a man beside a woman of another couple at seat", *i, -1);
    }
}

void CheckValue(TGameEngine& engine, const Game& game) {
    double value = 12.5; // stale outputs must be reset by the evaluation
    bool star = true;
    const std::int32_t result = engine.EvaluatePosition(engine.SeatCount, value, star);
    const Model::PositionValue expected = Model::ValueOf(game.seats);
    const int sign = expected.number.Sign();
    if (engine.PositionValue().Sign() != sign) {
        Fail("the sign of the value", engine.PositionValue().Sign(), sign);
    }
    Expect(Model::IsNearestDouble(expected.number, value), "the value is the nearest double");
    const Model::DecimalText digits =
        Model::Rounded(Model::ExactDecimal(expected.number), 15, Model::Ties::ToEven);
    const DecimalDigits shown = engine.PositionValue().Decimal(15);
    Expect(shown.digits == digits.digits && shown.exponent10 == digits.exponent10 &&
               shown.negative == digits.negative,
           "the value's fifteen digits");
    if (star != expected.star) {
        Fail("star", star, expected.star);
    }
    if (result != (expected.anyRun ? -1 : 0)) {
        Fail("evaluation result", result, expected.anyRun ? -1 : 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Mostly small tables, whose games run to their end in a short input; now and then a
    // longer one.
    const bool large = input.ConsumeIntegralInRange<int>(0, 7) == 0;
    const int n = large ? input.ConsumeIntegralInRange<int>(150, 600)
                        : input.ConsumeIntegralInRange<int>(3, 149);
    const bool humanFirst = input.ConsumeBool();

    TGameEngine engine;
    engine.StartGame(n, humanFirst ? 1 : 0);
    Expect(engine.SeatCount == n && engine.AwaitingOpening == humanFirst, "a new game");
    for (int i = 0; i < n; ++i) {
        Expect(engine.Seats[i] == TGameEngine::Empty, "a new table is empty");
    }
    engine.SeatOpeningCouple(n);
    Game game{Model::Opened(n), Model::Ledger(n)};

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
            if (allowed != Model::IsLegal(game.seats, b, firstPlayer)) {
                Fail("CanSeatCouple at boundary", b, !allowed);
            }
            if (allowed) {
                engine.SeatCouple(b, side);
                game.Seat(b, firstPlayer);
            }
            break;
        }
        case 1: { // the computer's move, seated as the window seats it
            const std::string before = PositionText(engine);
            double value = 0;
            bool star = false;
            const std::int32_t c = engine.ChooseComputerMove(n, value, star);
            Expect(PositionText(engine) == before,
                   "the computer's search leaves the seats as they were");
            const bool computerFirst = !humanFirst;
            const int expected = Model::ComputerReply(game.seats, computerFirst).boundary;
            if (c != expected) {
                Fail("ChooseComputerMove", c, expected);
            }
            if (c >= 1) {
                engine.SeatCouple(c, engine.ComputerSide());
                game.Seat(c, computerFirst);
            }
            break;
        }
        default: { // the human's first legal boundary
            const std::int32_t h = engine.FindHumanMove(n);
            const int expected = Model::FirstLegal(game.seats, humanFirst);
            if (h != expected) {
                Fail("FindHumanMove", h, expected);
            }
            break;
        }
        }
        CheckShape(engine, game);
        CheckValue(engine, game);
    }
    return 0;
}
