// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colors.h"

// The colours of the table. The rule text on the panel, "男は青で、女は赤で" (men in blue,
// women in red), names the seat colours too: change them together.
namespace TableColours {

inline constexpr TColor ManColour = clBlue;
inline constexpr TColor WomanColour = clRed;
// The table's surface and the inner disc.
inline constexpr TColor TableColour = clWhite;

} // namespace TableColours
