// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Who can win a game at all, by the seat count alone, stated apart from the program: the
// first player wins exactly when the seat count leaves 3 on division by 6; on every other
// table the second player wins. The README, the manual pages and docs/ENGINE.md tell it too.
namespace WhoCanWin {

constexpr bool FirstPlayerWins(std::int64_t seatCount) {
    return seatCount % 6 == 3;
}

} // namespace WhoCanWin
