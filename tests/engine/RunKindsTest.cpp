// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunKinds.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

using G = TGameEngine;
using Key = std::tuple<std::int32_t, G::SeatCode, G::SeatCode>; // length, left, right

struct Expected {
    std::int32_t count = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// Runs as a walk would meet them, in increasing seat order: every kind of `lengths` with
// all four pairs of ends, each kind seen `copies` times, in a shuffled order.
std::vector<SeatRun> Runs(const std::vector<std::int32_t>& lengths, int copies,
                          std::mt19937_64& rng) {
    std::vector<SeatRun> runs;
    for (int copy = 0; copy < copies; ++copy) {
        for (const std::int32_t length : lengths) {
            for (const G::SeatCode left : {G::Man, G::Woman}) {
                for (const G::SeatCode right : {G::Man, G::Woman}) {
                    runs.push_back(SeatRun{0, length, left, right});
                }
            }
        }
    }
    std::shuffle(runs.begin(), runs.end(), rng);
    std::int32_t seat = 1;
    for (SeatRun& run : runs) {
        run.start = seat;
        seat += run.length + 2;
    }
    return runs;
}

// Counts the runs as RunKinds must, and compares kind by kind in the order of first runs.
void ExpectCounted(const RunKinds& kinds, const std::vector<SeatRun>& runs) {
    std::map<Key, Expected> expected;
    std::vector<Key> order;
    for (const SeatRun& run : runs) {
        Expected& kind = expected[{run.length, run.left, run.right}];
        if (kind.count++ == 0) {
            kind.first = run.start;
            order.emplace_back(run.length, run.left, run.right);
        }
        kind.last = run.start;
    }
    ASSERT_EQ(kinds.Count(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const RunKind& kind = kinds[i];
        EXPECT_EQ(Key(kind.length, kind.left, kind.right), order[i]) << "kind " << i;
        const Expected& e = expected[order[i]];
        EXPECT_EQ(kind.count, e.count) << "kind " << i << ", " << kind.length << " seats";
        EXPECT_EQ(kind.first, e.first) << "kind " << i;
        EXPECT_EQ(kind.last, e.last) << "kind " << i;
    }
}

std::vector<std::int32_t> Lengths(std::int32_t from, std::int32_t count) {
    std::vector<std::int32_t> lengths;
    for (std::int32_t k = 0; k < count; ++k) {
        lengths.push_back(from + k);
    }
    return lengths;
}

// Long runs are hashed. Runs that differ only in one end make keys one bit apart, and in a
// table of few slots those land within a slot or two of each other. Each round tells a table
// of two kinds, gives it up to a dozen long kinds of a few lengths with every pair of ends,
// so that its slots fill and grow twice over, and meets each kind again after others have
// been placed on its probe path. Every tenth round gives it 36 to 48 long kinds, so that it
// grows again past 32 of them.
TEST(RunKindsTest, CountsLongRunsByKindPastTheSlotsItWasGiven) {
    std::mt19937_64 rng(128);
    for (int round = 0; round < 2000; ++round) {
        RunKinds kinds;
        kinds.Reserve(2);
        const auto from = static_cast<std::int32_t>(128 + rng() % 1000);
        const auto lengths =
            static_cast<std::int32_t>(round % 10 == 0 ? 9 + rng() % 4 : 1 + rng() % 3);
        const std::vector<SeatRun> runs = Runs(Lengths(from, lengths), 3, rng);
        for (const SeatRun& run : runs) {
            kinds.Note(run);
        }
        ExpectCounted(kinds, runs);
        if (HasFailure()) {
            FAIL() << "round " << round << ", lengths from " << from;
        }
    }
}

// Short runs have slots of their own, long ones are hashed; a Reset leaves nothing of the
// last position behind, for either.
TEST(RunKindsTest, CountsShortAndLongRunsAgainAfterAReset) {
    std::mt19937_64 rng(7);
    RunKinds kinds;
    kinds.Reserve(RunKinds::KindBound(100000));
    for (int position = 0; position < 3; ++position) {
        kinds.Reset();
        std::vector<std::int32_t> lengths = Lengths(1, 140);
        const std::vector<std::int32_t> longer = Lengths(1000 + 37 * position, 60);
        lengths.insert(lengths.end(), longer.begin(), longer.end());
        const std::vector<SeatRun> runs = Runs(lengths, 1 + position, rng);
        for (const SeatRun& run : runs) {
            kinds.Note(run);
        }
        ExpectCounted(kinds, runs);
    }
}

// The same position counted again and again, with a Reset before each, keeps every kind in the
// slot it had the first time: the table is never moved. A Reset that forgot the hashed slots
// in use would soon take the table for full and grow it, so that memory grew with every
// evaluation of a long table though every count stayed right.
TEST(RunKindsTest, APositionCountedAgainKeepsItsSlots) {
    std::mt19937_64 rng(11);
    const std::vector<SeatRun> runs = Runs(Lengths(1000, 15), 2, rng); // 60 long kinds
    RunKinds kinds;
    kinds.Reserve(60);
    std::vector<const RunKind*> firstSlots;
    for (int position = 0; position < 100; ++position) {
        kinds.Reset();
        for (const SeatRun& run : runs) {
            kinds.Note(run);
        }
        ASSERT_EQ(kinds.Count(), 60U);
        std::vector<const RunKind*> slots;
        for (std::size_t i = 0; i < kinds.Count(); ++i) {
            slots.push_back(&kinds[i]);
        }
        if (position == 0) {
            firstSlots = slots;
        }
        ASSERT_EQ(slots, firstSlots) << "position " << position;
    }
}

} // namespace
