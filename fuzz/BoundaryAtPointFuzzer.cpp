// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The boundary under a point of the window, for any point and any table from 3 seats up:
// a boundary of the table or -1, and, wherever a plain search of the zones is affordable,
// the very boundary that search finds.

#include "TableGeometry.h"
#include "TableZones.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

using TableZones::InZone;

[[noreturn]] void Fail(std::int32_t X, std::int32_t Y, std::int32_t n, std::int32_t got,
                       std::int32_t expected) {
    std::fprintf(stderr, "BoundaryAtPoint(%d, %d, %d) = %d, expected %d\n", X, Y, n, got, expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::int32_t n = input.ConsumeIntegralInRange<std::int32_t>(3, INT32_MAX);
    std::int32_t X = 0;
    std::int32_t Y = 0;
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: // anywhere a 32-bit point can be
        X = input.ConsumeIntegral<std::int32_t>();
        Y = input.ConsumeIntegral<std::int32_t>();
        break;
    case 1: // in or around the window
        X = input.ConsumeIntegralInRange<std::int32_t>(-100, 800);
        Y = input.ConsumeIntegralInRange<std::int32_t>(-100, 700);
        break;
    default: { // straight across, up or down, or diagonally from the centre, where zone
               // edges and the right-hand end of the table lie exactly on pixels
        const std::int32_t d = input.ConsumeIntegralInRange<std::int32_t>(-1000, 1000);
        const int line = input.ConsumeIntegralInRange<int>(0, 3);
        X = TableZones::CentreX + (line == 1 ? 0 : d);
        Y = TableZones::CentreY - (line == 0 ? 0 : line == 3 ? -d : d);
        break;
    }
    }

    const std::int32_t got = TableGeometry::BoundaryAtPoint(X, Y, n);
    if (got < -1 || got >= n) {
        Fail(X, Y, n, got, -1);
    }

    if (n <= (1 << 16)) {
        const std::int32_t expected = TableZones::BoundaryBySearch(X, Y, n);
        if (got != expected) {
            Fail(X, Y, n, got, expected);
        }
        return 0;
    }
    // Too many zones to walk: the answer must hold the direction, and -1 is right only when
    // no zone around the direction's estimated place holds it (zones never overlap).
    const double angle = TableZones::Direction(X, Y);
    if (got >= 0 && !InZone(angle, got, n)) {
        Fail(X, Y, n, got, -2);
    }
    if (got == -1 && !std::isnan(angle)) {
        const auto estimate =
            static_cast<std::int64_t>(std::floor(angle * n / (2.0 * std::numbers::pi)));
        for (std::int64_t i = estimate - 2; i <= estimate + 2; ++i) {
            if (i >= 0 && i < n && InZone(angle, i, n)) {
                Fail(X, Y, n, got, static_cast<std::int32_t>(i));
            }
        }
    }
    return 0;
}
