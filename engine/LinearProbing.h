// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

// Open addressing with linear probing, for the engine's two small hash tables: ExactSum's
// exponents and RunKinds' long runs. The slots are a power of two and stay at most half full,
// so a probe is short; each table is sized once for what a position can show, so that
// evaluating does not allocate, and grows by doubling only when told too little.
namespace LinearProbing {

// Slots for up to maxKeys keys.
inline std::size_t SlotsFor(std::size_t maxKeys) {
    return std::bit_ceil(std::max<std::size_t>(2 * maxKeys, 8));
}

// Whether one key more would fill more than half of the slots: time to double them.
inline bool MustGrow(std::size_t keysInUse, std::size_t slotCount) {
    return 2 * (keysInUse + 1) > slotCount;
}

// The slot of key among slotCount: its hash slot, or the first one after it (round the end)
// for which holdsOtherKey(slot) is false, the key's own or a free one.
template <typename HoldsOtherKey>
std::size_t SlotOf(std::uint64_t key, std::size_t slotCount, HoldsOtherKey holdsOtherKey) {
    const std::size_t mask = slotCount - 1;
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
    while (holdsOtherKey(slot)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

} // namespace LinearProbing
