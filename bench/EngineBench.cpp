// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuadraticReference.h"
#include "RunShare.h"
#include "SeatText.h"
#include "TGameEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

enum Kind : int {
    Opening,              // the computer answers the human's opening couple
    OpeningComputerFirst, // the same table with the computer first: no boundary wins
    MidGame,              // many runs whose numbers spread over many exponents
    MidGameNoWin,         // the same kind of game where no boundary wins: all are tried
    ManyKinds,            // runs of many lengths, each of which the computer must search
};

const char* KindName(int kind) {
    switch (kind) {
    case Opening:
        return "after the opening";
    case OpeningComputerFirst:
        return "after the opening, computer first";
    case MidGame:
        return "mid-game";
    case MidGameNoWin:
        return "mid-game, no winning boundary";
    default:
        return "runs of many lengths, each searched";
    }
}

struct Setup {
    TGameEngine engine;
    int runs = 0;
    int exponents = 0; // distinct exponents among the runs' numbers
    bool wins = false; // whether the computer's boundary wins
    std::string label;
};

// A reachable mid-game position: a seeded game of legal moves, alternating sides from the
// opening, each cutting a run at a random distance, often drawn evenly on a log scale, so
// that runs of every order of size remain.
void PlayMidGame(TGameEngine& engine, std::int32_t n, std::uint64_t seed) {
    std::mt19937_64 rng(seed + static_cast<std::uint64_t>(n));
    struct Run {
        std::int32_t start, length;
    };
    std::vector<Run> playable{{1, n - 2}};
    TGameEngine::PlayerSide toMove = TGameEngine::SecondPlayer;
    const int moves = std::max(3, n / 20);
    for (int made = 0, attempts = 0; made < moves && !playable.empty() && attempts < 40 * moves;
         ++attempts) {
        const std::size_t pick = rng() % playable.size();
        const Run run = playable[pick];
        // Half the cuts at an even distance, half evenly on a log scale.
        const double scale = std::log(static_cast<double>(run.length - 1));
        const auto offset =
            rng() % 2 == 0
                ? static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(run.length - 1))
                : static_cast<std::int32_t>(
                      std::exp(std::uniform_real_distribution<double>(0.0, scale)(rng)) - 1);
        const std::int32_t b =
            rng() % 2 == 0 ? run.start + 1 + offset : run.start + run.length - 1 - offset;
        if (!engine.CanSeatCouple(n, b, toMove)) {
            continue;
        }
        engine.SeatCouple(b, toMove);
        toMove = toMove == TGameEngine::FirstPlayer ? TGameEngine::SecondPlayer
                                                    : TGameEngine::FirstPlayer;
        ++made;
        playable[pick] = playable.back();
        playable.pop_back();
        for (const Run piece :
             {Run{run.start, b - 1 - run.start}, Run{b + 1, run.start + run.length - b - 1}}) {
            if (piece.length >= 2) {
                playable.push_back(piece);
            }
        }
    }
    engine.HumanFirst = toMove == TGameEngine::FirstPlayer ? 0 : 1;
}

// Pairs of runs of many lengths with opposite numbers, the last pair leaning to the human
// by a little: each run whose number is the human's leaves a rest of the computer's sign
// when it goes, so the computer must look into every one of them, and on a long table none
// holds a win. Both sides have seated as many couples since the opening: the second
// player, the computer, is to move.
void PlaceManyKinds(TGameEngine& engine, std::int32_t n) {
    using G = TGameEngine;
    G::SeatCode* seats = engine.Seats.get();
    std::int32_t i = 1;
    const auto seat = [&](std::initializer_list<G::SeatCode> codes) {
        for (const G::SeatCode code : codes) {
            seats[i++] = code;
        }
    };
    std::vector<std::int32_t> lengths;
    for (std::int32_t length = 2, used = 0; used + 2 * length + 30 < n - 2; length += 3) {
        lengths.push_back(length);
        used += 2 * length + 8;
    }
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        i += lengths[k] + (k + 1 == lengths.size() ? 6 : 0); // Woman .. Man
        seat({G::Man, G::Woman, G::Woman, G::Man});
        i += lengths[k]; // Man .. Woman
        seat({G::Woman, G::Man, G::Man, G::Woman});
    }
    // The last run, up to the opening's man, adds no number.
    while ((n - 1 - i) % 6 != 1 && (n - 1 - i) % 6 != 4) {
        seat({G::Woman, G::Man, G::Man, G::Woman});
    }
    engine.HumanFirst = 1;
}

void Describe(Setup& setup, std::int32_t n, int kind) {
    std::set<std::int32_t> exponents;
    const auto* seats = setup.engine.Seats.get();
    for (std::int32_t i = 1; i < n - 1; ++i) {
        if (seats[i] == TGameEngine::Empty && seats[i - 1] != TGameEngine::Empty) {
            std::int32_t end = i;
            while (seats[end] == TGameEngine::Empty) {
                ++end;
            }
            const std::int32_t length = end - i;
            ++setup.runs;
            const TestRules::RunShare share =
                TestRules::ShareOfRun(seats[i - 1], seats[end], length);
            if (share.sign != 0) {
                exponents.insert(share.exponent);
            }
        }
    }
    setup.exponents = static_cast<int>(exponents.size());
    setup.label = KindName(kind);
    if (n <= 40) {
        setup.label += " " + TestRules::SeatText(seats, seats + n);
    }
}

// Whether the computer's search found no winning boundary and fell back to the first legal
// one: its choice is the first legal boundary, and the trial there does not win.
bool NoBoundaryWins(TGameEngine& engine, std::int32_t n) {
    double value = 0.0;
    bool star = false;
    const std::int32_t chosen = engine.ChooseComputerMove(n, value, star);
    const TGameEngine::PlayerSide side = engine.ComputerSide();
    std::int32_t first = 2;
    while (first <= n - 2 && !engine.CanSeatCouple(n, first, side)) {
        ++first;
    }
    if (chosen < 0 || chosen != first) {
        return chosen < 0;
    }
    engine.SeatCouple(first, side);
    const std::int32_t result = engine.EvaluatePosition(n, value, star);
    const int sign = engine.PositionValue().Sign();
    engine.ClearCouple(first);
    const int winning = side == TGameEngine::FirstPlayer ? -1 : 1;
    return !(result == -1 && (sign == winning || (sign == 0 && !star)));
}

Setup& Position(std::int32_t n, int kind) {
    static std::map<std::pair<std::int32_t, int>, std::unique_ptr<Setup>> built;
    auto& slot = built[{n, kind}];
    if (!slot) {
        slot = std::make_unique<Setup>();
        TGameEngine& engine = slot->engine;
        for (std::uint64_t seed = 0x7e7a1u;; ++seed) {
            engine.StartGame(n, kind == OpeningComputerFirst ? 0 : 1);
            engine.SeatOpeningCouple(n);
            engine.AwaitingOpening = false;
            if (kind == MidGame || kind == MidGameNoWin) {
                PlayMidGame(engine, n, seed);
            }
            if (kind == ManyKinds) {
                PlaceManyKinds(engine, n);
            }
            if (kind != MidGameNoWin || NoBoundaryWins(engine, n)) {
                break;
            }
        }
        Describe(*slot, n, kind);
        slot->wins = !NoBoundaryWins(engine, n);
    }
    return *slot;
}

// Seconds per call of f, from as many calls as fit in the given time.
template <typename F> double SecondsPerCall(F f, std::chrono::milliseconds atLeast) {
    using Clock = std::chrono::steady_clock;
    std::int64_t calls = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < atLeast) {
        f();
        ++calls;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(calls);
}

// One plain pass over the seats, the unit of the reply's cost: the sum of the seat array.
std::int64_t SumOfSeats(const Setup& setup, std::int32_t n) {
    const auto* seats = setup.engine.Seats.get();
    benchmark::DoNotOptimize(seats);
    return std::accumulate(seats, seats + n, std::int64_t{0});
}

void PlainPass(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const Setup& setup = Position(n, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SumOfSeats(setup, n));
    }
    state.SetLabel(setup.label);
}

void ChooseComputerMove(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const auto kind = static_cast<int>(state.range(1));
    Setup& setup = Position(n, kind);
    double value = 0.0;
    bool star = false;
    std::int32_t b = 0;
    const auto reply = [&] {
        b = setup.engine.ChooseComputerMove(n, value, star);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(value);
    };
    // The reply leaves the seats as they were, so every iteration sees the same position.
    for (auto _ : state) {
        reply();
    }
    // The cost in plain passes over the same seats, both timed here side by side.
    const auto window = std::chrono::milliseconds(20);
    const double passes =
        SecondsPerCall(reply, window) /
        SecondsPerCall([&] { benchmark::DoNotOptimize(SumOfSeats(setup, n)); }, window);
    state.SetLabel(setup.label);
    state.counters["boundary"] = b;
    state.counters["runs"] = setup.runs;
    state.counters["exponents"] = setup.exponents;
    state.counters["wins"] = setup.wins ? 1 : 0;
    state.counters["passes"] = passes;
}

// The straightforward search at a size where it still finishes, with the ratio of its
// time to the linear reply's on the same position.
void QuadraticOverLinear(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto n = static_cast<std::int32_t>(state.range(0));
    const auto kind = static_cast<int>(state.range(1));
    Setup& setup = Position(n, kind);
    double value = 0.0;
    bool star = false;

    std::int32_t linearChoice = 0;
    const double linearSeconds = SecondsPerCall(
        [&] {
            linearChoice = setup.engine.ChooseComputerMove(n, value, star);
            benchmark::DoNotOptimize(linearChoice);
        },
        std::chrono::milliseconds(50));

    std::int32_t quadraticChoice = 0;
    double quadraticSeconds = 0.0;
    std::int64_t quadraticCalls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        quadraticChoice = quadratic::ChooseComputerMove(setup.engine, n, value, star);
        benchmark::DoNotOptimize(quadraticChoice);
        quadraticSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++quadraticCalls;
    }
    state.SetLabel(setup.label);
    state.counters["linear_us"] = linearSeconds * 1e6;
    state.counters["quadratic_over_linear"] =
        quadraticSeconds / static_cast<double>(quadraticCalls) / linearSeconds;
    state.counters["same_boundary"] = quadraticChoice == linearChoice ? 1 : 0;
}

BENCHMARK(ChooseComputerMove)
    ->ArgNames({"seats", "kind"})
    ->ArgsProduct({{22, 1000000},
                   {Opening, OpeningComputerFirst, MidGame, MidGameNoWin, ManyKinds}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(PlainPass)
    ->ArgNames({"seats", "kind"})
    ->ArgsProduct({{22, 1000000},
                   {Opening, OpeningComputerFirst, MidGame, MidGameNoWin, ManyKinds}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(QuadraticOverLinear)
    ->ArgNames({"seats", "kind"})
    ->ArgsProduct({{10000}, {Opening, MidGame, MidGameNoWin}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
