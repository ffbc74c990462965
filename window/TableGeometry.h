// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The geometry of the table in client pixels, free of any window system so that it can be
// tested and fuzzed on its own. The table is centred on (300, 300); line k of an n-seat
// table points at the angle 2*pi*k/n, counter-clockwise from the right-hand end.
namespace TableGeometry {

constexpr int CentreX = 300;
constexpr int CentreY = 300;
constexpr int InnerRadius = 230;
constexpr int OuterRadius = 280;

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The box a circle of the table is drawn in, as the canvas takes it: left, top, right, bottom.
struct TBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const TBox&, const TBox&) = default;
};

constexpr TBox CircleBox(int radius) {
    return {CentreX - radius, CentreY - radius, CentreX + radius, CentreY + radius};
}

constexpr TBox OuterBox = CircleBox(OuterRadius);
constexpr TBox InnerBox = CircleBox(InnerRadius);

// The pixel at radius r on line k. Each product r*cos and r*sin is truncated toward zero
// before it is added to the centre; k may be any integer (line k + n is line k).
TPoint LinePoint(std::int64_t k, double r, std::int32_t n);

// Whether the seats of an n-seat table are narrower than a pixel even where they are widest,
// at the outer circle: from 1,760 seats on. Their lines, a pixel wide, then cover the ring.
bool SeatsNarrowerThanAPixel(std::int32_t n);

// The answer for a point that names no boundary; the same as the engine's.
constexpr std::int32_t NoBoundary = -1;

// The boundary whose zone holds the direction of the client point (X, Y) seen from the
// centre, or NoBoundary. Zones are the open intervals of angle
// 2*pi*(i - 1/2)/n .. 2*pi*(i + 1/2)/n for i = 0 .. n-1, compared strictly and without
// wrapping; the centre itself has no direction and names no boundary. Constant time for
// any n.
std::int32_t BoundaryAtPoint(std::int32_t X, std::int32_t Y, std::int32_t n);

} // namespace TableGeometry
