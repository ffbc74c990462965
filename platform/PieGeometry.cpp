// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PieGeometry.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// A direction from the box centre, y upwards, in doubled coordinates so that the centre of a
// box with an odd width is still a whole number.
struct Direction {
    double x;
    double y;
};

Direction DirectionOf(const QRectF& box, QPoint point) {
    return {2.0 * point.x() - (box.left() + box.right()),
            (box.top() + box.bottom()) - 2.0 * point.y()};
}

// Sign of the cross product first x second: > 0 when second lies counter-clockwise of first
// (within half a turn). Exact in 64-bit integers for every coordinate a window can have.
int Orientation(Direction first, Direction second) {
    constexpr double exactLimit = 2147483648.0; // products below 2^62, their difference fits
    if (std::abs(first.x) < exactLimit && std::abs(first.y) < exactLimit &&
        std::abs(second.x) < exactLimit && std::abs(second.y) < exactLimit) {
        const std::int64_t cross =
            static_cast<std::int64_t>(first.x) * static_cast<std::int64_t>(second.y) -
            static_cast<std::int64_t>(first.y) * static_cast<std::int64_t>(second.x);
        return (cross > 0) - (cross < 0);
    }
    const double cross = first.x * second.y - first.y * second.x;
    return (cross > 0) - (cross < 0);
}

double Dot(Direction first, Direction second) {
    return first.x * second.x + first.y * second.y;
}

// arcTo measures angles on the circle that the ellipse is stretched from.
double ParametricDegrees(const QRectF& box, Direction direction) {
    const double radians = box.width() == box.height()
                               ? std::atan2(direction.y, direction.x)
                               : std::atan2(direction.y * box.width(), direction.x * box.height());
    return radians * (180.0 / std::numbers::pi);
}

} // namespace

PieAngles PieAnglesOf(const QRectF& box, QPoint first, QPoint second) {
    const Direction from = DirectionOf(box, first);
    const Direction to = DirectionOf(box, second);
    const int orientation = Orientation(from, to);
    const double start = ParametricDegrees(box, from);
    if (orientation == 0 && Dot(from, to) >= 0) {
        return {start, 0.0};
    }
    double sweep = ParametricDegrees(box, to) - start;
    if (sweep < 0) {
        sweep += 360.0;
    }
    // Rounding of nearly equal angles must not turn a sliver into a full turn or back.
    if (orientation > 0 && sweep > 180.0) {
        sweep = 0.0;
    } else if (orientation < 0 && sweep < 180.0) {
        sweep = 360.0;
    }
    return {start, sweep};
}
