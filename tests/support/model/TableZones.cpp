// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableZones.h"

#include <cmath>
#include <limits>

namespace TableZones {
namespace {

// Turns a client point into an angle and tries the zones one after another. Direction measures y
// upwards, against the client's axis, and BoundaryBySearch hands the angle to InZone until one
// zone accepts it. At the centre the angle is NaN, which fails every comparison, so the search
// ends in NoBoundary.
const double Pi = 4.0 * std::atan(1.0);

} // namespace

double Direction(std::int32_t X, std::int32_t Y) {
    const double x = double(X) - CentreX;
    const double y = CentreY - double(Y);
    const double r = std::sqrt(x * x + y * y);
    if (r == 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double angle = std::acos(x / r);
    // acos covers only the upper half, so the lower is mirrored: (300, 400) gives 2*pi - pi/2.
    return y < 0 ? 2.0 * Pi - angle : angle;
}

bool InZone(double direction, std::int64_t i, std::int32_t n) {
    return direction < 2.0 * Pi * (double(i) + 0.5) / n &&
           2.0 * Pi * (double(i) - 0.5) / n < direction;
}

std::int32_t BoundaryBySearch(std::int32_t X, std::int32_t Y, std::int32_t n) {
    const double direction = Direction(X, Y);
    for (std::int32_t i = 0; i < n; ++i) {
        if (InZone(direction, i, n)) {
            return i;
        }
    }
    return NoBoundary;
}

} // namespace TableZones
