// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatText.h"

namespace TestRules {

// Translates seat codes to letters and back, and shortens a position by counting dots until a
// letter ends the run.
char SeatLetter(int code) {
    switch (code) {
    case Empty:
        return '.';
    case Man:
        return 'M';
    case Woman:
        return 'W';
    default:
        return '?';
    }
}

SeatCode SeatCodeOf(char letter) {
    // A '?' from SeatLetter reads back as Empty, so stray codes do not survive the round trip.
    return letter == 'M' ? Man : letter == 'W' ? Woman : Empty;
}

std::string PositionName(std::string_view text) {
    std::string name;
    std::size_t empty = 0;
    for (const char letter : text) {
        if (letter == '.') {
            ++empty;
            continue;
        }
        if (empty > 0) {
            name += std::to_string(empty);
            empty = 0;
        }
        name += letter;
    }
    // No letter follows a run at the end to write its count: "M.." would come out as "M".
    if (empty > 0) {
        name += std::to_string(empty);
    }
    return name;
}

} // namespace TestRules
