// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRectF>

// Start and sweep of a pie sector in the angles of QPainterPath::arcTo: degrees,
// counter-clockwise on the screen, parametric on the ellipse inscribed in the box.
struct PieAngles {
    double startDegrees;
    double sweepDegrees; // 0 <= sweep <= 360
};

// The sector from the ray centre->first counter-clockwise to the ray centre->second.
// The angles stay doubles: 1/16-degree steps cannot tell apart the seats of a large table.
// Rays that coincide give a sweep of exactly 0.
PieAngles PieAnglesOf(const QRectF& box, QPoint first, QPoint second);
