// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunKinds.h"

#include "LinearProbing.h"

#include <algorithm>
#include <cmath>

// Keeps the kind table behind Note: a run whose slot is free goes to AddKind, which fills the slot
// and lists it in order_, and Reset and Rehash walk that list instead of the whole table. The
// bound turns m * m / 8 <= n into m <= sqrt(8n), with 2 to spare: 200 seats give 40 + 2 = 42.
std::size_t RunKinds::KindBound(std::int64_t seatCount) {
    const double n = static_cast<double>(std::max<std::int64_t>(seatCount, 0));
    return static_cast<std::size_t>(std::sqrt(8.0 * n)) + 2;
}

void RunKinds::Reserve(std::size_t maxKinds) {
    const std::size_t hashedSlots = LinearProbing::SlotsFor(maxKinds);
    std::vector<RunKind> table(HashedFrom + hashedSlots);
    std::vector<std::uint32_t> order;
    order.reserve(maxKinds);
    // Both vectors are built before either member changes, so a failed allocation leaves the old
    // table usable.
    table_ = std::move(table);
    order_ = std::move(order);
    hashedInUse_ = 0;
}

void RunKinds::Reset() {
    // Clears just the slots in use, so the cost follows the kinds noted, not the table's size.
    for (const std::uint32_t slot : order_) {
        table_[slot] = RunKind{};
    }
    order_.clear();
    hashedInUse_ = 0;
}

std::size_t RunKinds::HashedSlotOf(const SeatRun& run) const {
    // Distinct for each kind: length 130 between Woman and Man gives 130 * 4 + 2 = 522.
    const std::uint64_t key = static_cast<std::uint64_t>(run.length) << 2 |
                              static_cast<std::uint64_t>((run.left - 1) * 2 + (run.right - 1));
    const auto holdsOtherKind = [this, &run](std::size_t slot) {
        const RunKind& kind = table_[HashedFrom + slot];
        return kind.count != 0 &&
               (kind.length != run.length || kind.left != run.left || kind.right != run.right);
    };
    return HashedFrom + LinearProbing::SlotOf(key, table_.size() - HashedFrom, holdsOtherKind);
}

void RunKinds::AddKind(const SeatRun& run) {
    if (table_.empty()) {
        Rehash(16);
    }
    std::size_t slot = SlotOf(run);
    if (slot >= HashedFrom) {
        if (LinearProbing::MustGrow(hashedInUse_, table_.size() - HashedFrom)) {
            // More than Reserve was told: still right, only no longer free of allocation.
            Rehash(2 * (table_.size() - HashedFrom));
            // The mask and the entries have moved, so the earlier slot no longer holds.
            slot = SlotOf(run);
        }
        ++hashedInUse_;
    }
    table_[slot] = {run.length, run.left, run.right, 1, run.start, run.start};
    order_.push_back(static_cast<std::uint32_t>(slot));
}

void RunKinds::Rehash(std::size_t hashedSlots) {
    std::vector<RunKind> old = std::move(table_);
    table_.assign(HashedFrom + hashedSlots, RunKind{});
    // Rewrites slot numbers in place, which keeps the order of first runs; short kinds get their
    // old slot back.
    for (std::uint32_t& slot : order_) {
        const RunKind kind = old[slot];
        slot = static_cast<std::uint32_t>(
            SlotOf(SeatRun{kind.first, kind.length, kind.left, kind.right}));
        table_[slot] = kind;
    }
}
