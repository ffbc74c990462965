// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExactValue.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Adds up terms +-2^-k in O(1) each and turns the total into an ExactValue. Terms are
// counted per exponent in a small hash table: a run of exponent k needs at least 3k + 1
// seats, so a table of n seats shows fewer than sqrt(2n/3) + 2 distinct exponents, however
// large they are.
class ExactSum {
public:
    // Room for maxDistinct different exponents between two Resets. Throws std::bad_alloc
    // and then leaves this sum as it was.
    void Reserve(std::size_t maxDistinct);

    // Room that Finish needs in its ExactValue: a count has at most 32 bits to carry, so
    // each distinct exponent leaves a bounded number of runs of ones.
    static std::size_t RunCapacity(std::size_t maxDistinct);

    // Distinct exponents a table of seatCount seats can show at once, with room for the
    // terms of a trial.
    static std::size_t DistinctBound(std::int64_t seatCount);

    void Reset();
    // Adds count * 2^-exponent: a term's sign, or that many copies of a term.
    void Add(std::int32_t exponent, std::int32_t count);
    void Add(DyadicTerm term) { Add(term.exponent, term.sign); }

    // Normalises the total into out: O(m log m) for m distinct exponents.
    void Finish(ExactValue& out);

private:
    struct Entry {
        std::int32_t exponent; // -1 when free
        std::int32_t count;
    };

    bool Normalise(ExactValue& out, std::int64_t direction);
    void Rehash(std::size_t slotCount);
    std::size_t SlotOf(std::int32_t exponent) const;

    std::vector<Entry> table_;        // a power of two, at most half full
    std::vector<std::uint32_t> used_; // slots in use, in the order of Finish after it ran
};
