// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The round table as the window's tests see it, in client pixels: its centre and radii, and
// which boundary a point names, found zone by zone. Every window test and the geometry's
// fuzz target read these, so the table is described once, apart from the program's own
// geometry.
namespace TableZones {

constexpr int CentreX = 300;
constexpr int CentreY = 300;
// The seats fill the ring between the white inner disc and the outer circle.
constexpr int InnerRadius = 230;
constexpr int OuterRadius = 280;
// Halfway across the ring: a point there on a seat line is on the ring, inside the zone of
// that line's boundary wherever a zone is wider than a pixel.
constexpr int MiddleRadius = (InnerRadius + OuterRadius) / 2;

// The answer for a point that names no boundary.
constexpr std::int32_t NoBoundary = -1;

// The direction of client point (X, Y) from the centre, counter-clockwise from the right, in
// [0, 2*pi]; NaN at the centre itself, which has no direction.
double Direction(std::int32_t X, std::int32_t Y);

// Whether the direction lies strictly inside the zone of boundary i on an n-seat table, the
// open interval of angle 2*pi*(i - 1/2)/n .. 2*pi*(i + 1/2)/n, which does not wrap round.
bool InZone(double direction, std::int64_t i, std::int32_t n);

// Zone by zone in increasing order, the first boundary whose zone holds the direction of
// (X, Y), or NoBoundary. Linear in n: for tables up to some tens of thousands of seats.
std::int32_t BoundaryBySearch(std::int32_t X, std::int32_t Y, std::int32_t n);

} // namespace TableZones
