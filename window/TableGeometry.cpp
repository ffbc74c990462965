// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableGeometry.h"

#include <cmath>

namespace TableGeometry {
namespace {

const double Pi = 4.0 * std::atan(1.0);

// The zone edges exactly as the search compares them. Both grow monotonically with i, since
// each floating-point step (a product or quotient with positive constants) is monotone.
double UpperEdge(std::int64_t i, std::int32_t n) {
    return 2.0 * Pi * (double(i) + 0.5) / n;
}
double LowerEdge(std::int64_t i, std::int32_t n) {
    return 2.0 * Pi * (double(i) - 0.5) / n;
}

int Truncate(double v) {
    return static_cast<int>(v);
}

} // namespace

TPoint LinePoint(std::int64_t k, double r, std::int32_t n) {
    const double angle = 2.0 * Pi * double(k) / n;
    return {CentreX + Truncate(r * std::cos(angle)), CentreY - Truncate(r * std::sin(angle))};
}

bool SeatsNarrowerThanAPixel(std::int32_t n) {
    return 2.0 * Pi * OuterRadius < double(n);
}

std::int32_t BoundaryAtPoint(std::int32_t X, std::int32_t Y, std::int32_t n) {
    const double x = double(X) - CentreX;
    const double y = CentreY - double(Y);
    const double r = std::sqrt(x * x + y * y);
    if (r == 0.0 || n <= 0) {
        return NoBoundary;
    }
    double angle = std::acos(x / r);
    if (y < 0) {
        angle = 2.0 * Pi - angle;
    }

    // A linear search for the first zone holding the angle would take the first i whose
    // upper edge lies above it, and accept it only if its lower edge lies below it (every
    // later zone starts even higher). Find that i from an estimate instead of a search.
    std::int64_t i = static_cast<std::int64_t>(std::floor(angle * n / (2.0 * Pi) - 0.5));
    if (i < 0) {
        i = 0;
    }
    if (i > n) {
        i = n;
    }
    while (i > 0 && UpperEdge(i - 1, n) > angle) {
        --i;
    }
    while (i < n && !(UpperEdge(i, n) > angle)) {
        ++i;
    }
    if (i == n || !(LowerEdge(i, n) < angle)) {
        return NoBoundary;
    }
    return static_cast<std::int32_t>(i);
}

} // namespace TableGeometry
