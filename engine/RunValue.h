// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Types.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// The shape of the table of run values, named once. ValueOfRun below is written with these
// facts and nothing else, and the computer's reply (ComputerMove.cpp) names the ones each of
// its shortcuts relies on. They are the values of the game that the rule of placement
// (CanSeatCouple) defines on one run. Each is written once, as a template over the length's
// type: the engine reads them with std::int32_t, and RunValueProofTest hands them a length
// that stands for 6q + r at every q at once, and so proves this very code at every length.
//
// That proof reads the table at 64 bits and through its length for every period, never at 32
// bits, so the table (and ReplyFacts.h) never branches on its length's type, and does with a
// length only what that length answers alike for every period: sums and differences with
// whole numbers and with other lengths, products by whole numbers, / and % by divisors of
// Period, and comparisons whose answer does not change with q. Any other question, it rejects.
namespace RunTable {

using GameTypes::SeatCode;

// Whether a run has a star, and whether it carries a number, depends on its length only
// through the phase, length mod Period.
inline constexpr std::int32_t Period = 6;

// A number halves every SeatsPerHalving seats: a run of L seats is worth 2^-Exponent(L).
inline constexpr std::int32_t SeatsPerHalving = 3;
static_assert(Period % SeatsPerHalving == 0, "one period halves a number a whole number of times");

template <typename Length> constexpr Length Exponent(const Length& length) {
    return (length - 1) / SeatsPerHalving;
}

// Only a run between a man and a woman carries a number, and not at a length of one seat
// past a multiple of SeatsPerHalving (phases 1 and 4).
template <typename Length>
constexpr bool CarriesNumber(SeatCode left, SeatCode right, const Length& length) {
    return left != right && length % SeatsPerHalving != 1;
}

// A number favours the side whose couple reads like the run's ends from left to right:
// Woman .. Man is SecondPlayer's order (+), Man .. Woman FirstPlayer's (-).
constexpr int NumberSign(SeatCode left) {
    return left == GameTypes::Woman ? 1 : -1;
}

// Between one sex at both ends, a star in the upper half of each period; between a man and
// a woman, a star at phase 4 only, a phase that carries no number.
inline constexpr std::int32_t MixedStarPhase = 4;
static_assert(MixedStarPhase % SeatsPerHalving == 1, "a run has a number or a star, not both");

template <typename Length>
constexpr bool HasStar(SeatCode left, SeatCode right, const Length& length) {
    const Length phase = length % Period;
    return left == right ? phase >= Period / 2 : phase == MixedStarPhase;
}

} // namespace RunTable

// What one run of empty seats adds to the position value: a term sign * 2^-exponent, a
// star, or nothing. The run is a game of its own; its value depends only on the people at its
// two ends and on its length, by the facts of RunTable above.
template <typename Length> struct RunValueOf {
    struct Term {
        Length exponent{};
        std::int32_t sign = 0;
    };
    bool hasTerm = false;
    Term term{};
    bool star = false;
};

using RunValue = RunValueOf<std::int32_t>;

template <typename Length>
constexpr RunValueOf<Length> ValueOfRun(GameTypes::SeatCode left, GameTypes::SeatCode right,
                                        const Length& length) {
    RunValueOf<Length> run;
    if (length == 0) {
        // No seats, no move: worth 0. The table holds from one seat on.
        return run;
    }
    run.star = RunTable::HasStar(left, right, length);
    if (RunTable::CarriesNumber(left, right, length)) {
        run.hasTerm = true;
        run.term = {RunTable::Exponent(length), RunTable::NumberSign(left)};
    }
    return run;
}

// The table read in std::int32_t, as the engine reads it, gives at the longest runs (a table
// has at most 2^31 - 1 seats) and around 2^30 what it gives in 64 bits: an overflow in its
// arithmetic stops the build, since a constant expression cannot overflow, or shows here.
constexpr bool SameInBothWidths(std::int32_t from, std::int32_t count) {
    for (std::int32_t length = from; length - from < count; ++length) {
        for (const GameTypes::SeatCode left : {GameTypes::Man, GameTypes::Woman}) {
            for (const GameTypes::SeatCode right : {GameTypes::Man, GameTypes::Woman}) {
                const RunValue narrow = ValueOfRun(left, right, length);
                const RunValueOf<std::int64_t> wide = ValueOfRun(left, right, std::int64_t{length});
                if (narrow.hasTerm != wide.hasTerm || narrow.star != wide.star ||
                    narrow.term.sign != wide.term.sign ||
                    narrow.term.exponent != wide.term.exponent) {
                    return false;
                }
            }
        }
        if (length == std::numeric_limits<std::int32_t>::max()) {
            break;
        }
    }
    return true;
}
static_assert(SameInBothWidths(std::numeric_limits<std::int32_t>::max() - 2 * RunTable::Period + 1,
                               2 * RunTable::Period) &&
              SameInBothWidths((std::int32_t{1} << 30) - RunTable::Period, 2 * RunTable::Period));

// One run of empty seats, as ForEachRun finds it.
struct SeatRun {
    std::int32_t start;        // its first seat
    std::int32_t length;       // 1 or more
    GameTypes::SeatCode left;  // the occupied seat just below it
    GameTypes::SeatCode right; // and the one just above it
};

// Bit k set where seats[k] is empty, for the first count seats (at most 64).
inline std::uint64_t EmptySeatBitsPlain(const GameTypes::SeatCode* seats, std::int64_t count) {
    std::uint64_t bits = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        bits |= std::uint64_t{seats[k] == GameTypes::Empty} << k;
    }
    return bits;
}

// The same four seats to an instruction where the processor has SSE2 (every x86-64 has).
inline std::uint64_t EmptySeatBits(const GameTypes::SeatCode* seats, std::int64_t count) {
#if defined(__SSE2__) || defined(_M_X64)
    if (count == 64) {
        std::uint64_t bits = 0;
        const __m128i empty = _mm_setzero_si128();
        for (int k = 0; k < 64; k += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seats + k));
            const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, empty)));
            bits |= std::uint64_t{static_cast<unsigned>(mask)} << k;
        }
        return bits;
    }
#endif
    return EmptySeatBitsPlain(seats, count);
}

// Calls visit(run) for every run of empty seats, in increasing seat order. Seats 0 and
// seatCount - 1 must be occupied, so that every run has both its ends. The seats are read
// 64 at a time as a mask of the empty ones, and only the seats where a run starts or ends
// are looked at one by one: a long run costs a few instructions per 64 seats, and no loop
// steps through a run seat by seat.
template <typename Visit>
void ForEachRun(const GameTypes::SeatCode* seats, std::int32_t seatCount, Visit&& visit) {
    std::int32_t start = 0;
    std::uint64_t emptyBelow = 0; // whether the seat below the current 64 is empty
    for (std::int64_t base = 0; base < seatCount; base += 64) {
        const std::uint64_t empty =
            EmptySeatBits(seats + base, std::min<std::int64_t>(64, seatCount - base));
        // A bit for each seat that differs from the one below it: a run starts or ends there.
        for (std::uint64_t edges = empty ^ ((empty << 1) | emptyBelow); edges != 0;
             edges &= edges - 1) {
            const int bit = std::countr_zero(edges);
            const auto seat = static_cast<std::int32_t>(base + bit);
            if (((empty >> bit) & 1) != 0) {
                start = seat;
            } else {
                visit(SeatRun{start, seat - start, seats[start - 1], seats[seat]});
            }
        }
        emptyBelow = empty >> 63;
    }
}
