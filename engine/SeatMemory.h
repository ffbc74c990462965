// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Zeroed memory for a seat array, released with std::free; null when there is not enough.
// Large arrays ask the system for huge pages where it has them: a table of a hundred
// million seats is otherwise read through a hundred thousand page faults on its first scan.
void* AllocateZeroedSeats(std::size_t count, std::size_t size);
