// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace TestRules {

// What one run of empty seats adds to the position value, as the rules' table states it, apart
// from the engine: the oracles of the tests, the fuzz targets and the benchmarks' reference all
// take it from here.
struct RunShare {
    int sign = 0;     // 0: no number; else the number sign * 2^-exponent
    int exponent = 0; // (length - 1) / 3: each six seats more halve the number twice
    bool star = false;
};

// The share of a run of length >= 1 between the seat codes lower (below the run) and upper
// (above it), both Man or Woman. By the length modulo 6: closed by the same sex, nothing for
// 0 to 2 and a star for 3 to 5; closed by different sexes, nothing for 1, a star for 4 and
// otherwise the number, added when the lower end is a woman and subtracted when it is a man.
RunShare ShareOfRun(int lower, int upper, std::int64_t length);

} // namespace TestRules
