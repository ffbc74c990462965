// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactSum.h"

#include "LinearProbing.h"

#include <algorithm>
#include <cmath>

void ExactSum::Reserve(std::size_t maxDistinct) {
    const std::size_t slotCount = LinearProbing::SlotsFor(maxDistinct);
    std::vector<Entry> table(slotCount, Entry{-1, 0});
    std::vector<std::uint32_t> used;
    used.reserve(slotCount / 2);
    table_ = std::move(table);
    used_ = std::move(used);
}

std::size_t ExactSum::RunCapacity(std::size_t maxDistinct) {
    // Below each exponent the carry leaves at most one run per bit of its 32 and one run of
    // ones while it is -1; the whole part above the largest exponent as many again.
    return 34 * (maxDistinct + 1);
}

std::size_t ExactSum::DistinctBound(std::int64_t seatCount) {
    // Distinct exponents 0..m-1 need at least sum(3k + 1) = m(3m - 1)/2 seats.
    const double n = static_cast<double>(std::max<std::int64_t>(seatCount, 0));
    return static_cast<std::size_t>(std::sqrt(2.0 * n / 3.0)) + 2 + ExactValue::MaxExtraTerms;
}

std::size_t ExactSum::SlotOf(std::int32_t exponent) const {
    return LinearProbing::SlotOf(
        static_cast<std::uint64_t>(exponent), table_.size(), [this, exponent](std::size_t slot) {
            return table_[slot].exponent != exponent && table_[slot].exponent != -1;
        });
}

void ExactSum::Add(std::int32_t exponent, std::int32_t count) {
    if (table_.empty()) {
        Rehash(16);
    }
    std::size_t slot = SlotOf(exponent);
    if (table_[slot].exponent == -1) {
        if (LinearProbing::MustGrow(used_.size(), table_.size())) {
            // More than Reserve was told: still right, only no longer free of allocation.
            Rehash(2 * table_.size());
            slot = SlotOf(exponent);
        }
        table_[slot] = {exponent, 0};
        used_.push_back(static_cast<std::uint32_t>(slot));
    }
    table_[slot].count += count;
}

void ExactSum::Rehash(std::size_t slotCount) {
    std::vector<Entry> old = std::move(table_);
    table_.assign(slotCount, Entry{-1, 0});
    for (std::uint32_t& slot : used_) {
        const Entry entry = old[slot];
        slot = static_cast<std::uint32_t>(SlotOf(entry.exponent));
        table_[slot] = entry;
    }
}

void ExactSum::Reset() {
    for (const std::uint32_t slot : used_) {
        table_[slot] = {-1, 0};
    }
    used_.clear();
}

void ExactSum::Finish(ExactValue& out) {
    std::sort(used_.begin(), used_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return table_[a].exponent > table_[b].exponent;
    });
    if (Normalise(out, 1)) {
        Normalise(out, -1);
        out.sign_ = -1;
    } else {
        out.sign_ = out.runs_.empty() ? 0 : 1;
    }
}

// Binary digits of direction * total, least significant first, as in two's complement with
// an unbounded carry. Returns true when the total is negative: the carry then ends as -1,
// an endless row of ones, and the caller normalises the negated total instead.
bool ExactSum::Normalise(ExactValue& out, std::int64_t direction) {
    auto& runs = out.runs_;
    runs.clear();
    auto emitOnes = [&runs](std::int64_t mostSignificant, std::int64_t leastSignificant) {
        const auto first = static_cast<std::int32_t>(mostSignificant);
        if (!runs.empty() && std::int64_t{runs.back().first} == leastSignificant + 1) {
            runs.back().first = first;
        } else {
            runs.push_back({first, static_cast<std::int32_t>(leastSignificant)});
        }
    };

    std::int64_t carry = 0;
    std::int64_t position = used_.empty() ? 0 : table_[used_.front()].exponent;
    for (const std::uint32_t slot : used_) {
        const std::int64_t k = table_[slot].exponent;
        // Through the positions without a term the carry halves away, or, once it is -1,
        // stays -1 and leaves ones all the way.
        while (position > k && carry != 0) {
            if (carry == -1) {
                emitOnes(k + 1, position);
                break;
            }
            if ((carry & 1) != 0) {
                emitOnes(position, position);
            }
            carry >>= 1;
            --position;
        }
        const std::int64_t total = carry + direction * table_[slot].count;
        if ((total & 1) != 0) {
            emitOnes(k, k);
        }
        carry = total >> 1;
        position = k - 1;
    }
    while (carry != 0 && carry != -1) {
        if ((carry & 1) != 0) {
            emitOnes(position, position);
        }
        carry >>= 1;
        --position;
    }
    std::reverse(runs.begin(), runs.end());
    return carry == -1;
}
