// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatMemory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void* AllocateZeroedSeats(std::size_t count, std::size_t size) {
    // calloc checks the product for overflow itself.
    void* memory = std::calloc(count, size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
    if (memory != nullptr && count * size >= 4 * hugePage) {
        // The advice covers the whole huge pages inside the array. Their place is found from
        // the address, but the pointer passed is derived from the array's own.
        const auto begin = reinterpret_cast<std::uintptr_t>(memory);
        const std::uintptr_t first = ((begin + hugePage - 1) & ~(hugePage - 1)) - begin;
        const std::uintptr_t last = ((begin + count * size) & ~(hugePage - 1)) - begin;
        // Only advice: where the system has no huge pages the array works as it is.
        madvise(static_cast<char*>(memory) + first, last - first, MADV_HUGEPAGE);
    }
#endif
    return memory;
}
