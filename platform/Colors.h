// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

using TColor = QRgb;

inline constexpr TColor clBlack = 0xff000000;
inline constexpr TColor clBlue = 0xff0000ff;
inline constexpr TColor clRed = 0xffff0000;
inline constexpr TColor clWhite = 0xffffffff;

// The background colour of forms and panels, from the application palette; needs a
// QGuiApplication.
TColor clBtnFace();
