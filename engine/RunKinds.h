// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunValue.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A kind of run: the people at its two ends and its length. Runs of one kind are copies of
// one game, so they add the same to the position value, and a couple seated at the same
// place in any of them leaves the same position value behind.
struct RunKind {
    std::int32_t length = 0;
    GameTypes::SeatCode left = GameTypes::Empty;
    GameTypes::SeatCode right = GameTypes::Empty;
    std::int32_t count = 0; // runs of this kind; 0 marks a free slot
    std::int32_t first = 0; // the first seat of the first run of this kind
    std::int32_t last = 0;  // the first seat of the last one
};

// The runs of one position counted by kind, O(1) per run. The kinds are listed in the
// order of their first runs.
class RunKinds {
public:
    // Kinds a table of seatCount seats can show at once: m kinds need m * m / 8 empty seats
    // or more (at most four kinds share a length).
    static std::size_t KindBound(std::int64_t seatCount);

    // Room for maxKinds kinds between two Resets. Throws std::bad_alloc and then leaves this
    // as it was.
    void Reserve(std::size_t maxKinds);

    void Reset();

    void Note(const SeatRun& run) {
        RunKind& kind = table_[SlotOf(run)];
        if (kind.count == 0) {
            AddKind(run);
            return;
        }
        ++kind.count;
        kind.last = run.start;
    }

    std::size_t Count() const { return order_.size(); }
    // The i-th kind in the order of first runs.
    const RunKind& operator[](std::size_t i) const { return table_[order_[i]]; }

private:
    // Most runs are short: those have a slot each at the front of the table, by length and
    // ends, and only the long ones are hashed, into the slots after them.
    static constexpr std::int32_t ShortRuns = 128;
    static constexpr std::size_t HashedFrom = std::size_t{ShortRuns} * 4;

    std::size_t SlotOf(const SeatRun& run) const {
        // Each end is Man (1) or Woman (2): four pairs, 0 .. 3.
        const std::size_t ends = std::size_t(run.left - 1) * 2 + std::size_t(run.right - 1);
        return run.length < ShortRuns ? static_cast<std::size_t>(run.length) * 4 + ends
                                      : HashedSlotOf(run);
    }
    std::size_t HashedSlotOf(const SeatRun& run) const;
    void AddKind(const SeatRun& run);
    void Rehash(std::size_t hashedSlots);

    std::vector<RunKind> table_;       // HashedFrom slots, then a power of two hashed ones
    std::vector<std::uint32_t> order_; // the slots in use, in the order of first runs
    std::size_t hashedInUse_ = 0;
};
