// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Positions in the tests are written from seat 0 upward: W for a woman, M for a man and a dot
// for an empty seat, so "W..M" is the table of four seats right after the opening.
namespace TestRules {

// The tests' own seat codes. They are the engine's numbers, written down again here so that
// the oracles need nothing from the engine; tests that read the engine's seats check that the
// two agree.
enum SeatCode : int { Empty = 0, Man = 1, Woman = 2 };

// The letter of a code; any other code shows as '?', so that a stray value stands out.
char SeatLetter(int code);

// The code of a letter: 'M', 'W', and Empty for anything else.
SeatCode SeatCodeOf(char letter);

// A position as an identifier, each stretch of empty seats written as its length: "W..M" is
// "W2M". Test names use it, since they take letters, digits and underscores only.
std::string PositionName(std::string_view text);

// Seats as text, from any sequence of seat codes (the engine's array, the window's).
template <typename Iterator> std::string SeatText(Iterator first, Iterator last) {
    std::string text;
    for (; first != last; ++first) {
        text += SeatLetter(static_cast<int>(*first));
    }
    return text;
}

} // namespace TestRules
