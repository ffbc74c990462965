// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run values as a formula: what a run of empty seats is worth by the sexes at its two ends
// and its length. RunValueProofTest proves this formula for every length from the rule of
// placement, reading it through TermAt below; RunValueFormulaTest holds the engine's ValueOfRun
// and the tests' ShareOfRun to the same TermAt. Any table of this shape can be handed to the
// proof, so a wrong one can be shown rejected.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace RunFormulas {

enum class Sex { Man, Woman };

// The people closing a run: lower below its first seat, upper above its last.
struct Ends {
    Sex lower;
    Sex upper;
};

inline constexpr std::array<Ends, 4> AllEnds{{{Sex::Man, Sex::Man},
                                              {Sex::Man, Sex::Woman},
                                              {Sex::Woman, Sex::Man},
                                              {Sex::Woman, Sex::Woman}}};

inline std::string NameOf(Sex sex) {
    return sex == Sex::Man ? "Man" : "Woman";
}

inline std::string NameOf(Ends ends) {
    return NameOf(ends.lower) + NameOf(ends.upper);
}

// What a run of length 6u + r (r = 0..5, length at least 1) adds: a star or not, and a number
// or not. The number is sign * 2^-(2u + exponentOffset) when the lower end is a woman, and its
// negation when it is a man: swapping every sex swaps the two players.
struct Cell {
    bool star = false;
    bool number = false;
    int exponentOffset = 0;
    int sign = 0;
};

struct Formula {
    std::array<Cell, 6> sameEnds;    // by length mod 6, both ends of one sex
    std::array<Cell, 6> unequalEnds; // by length mod 6, a man at one end and a woman at the other
};

inline constexpr Cell Nothing{};
inline constexpr Cell Star{true, false, 0, 0};
constexpr Cell Number(int exponentOffset) {
    return {false, true, exponentOffset, 1};
}

// Closed by one sex: nothing for 0 to 2 seats mod 6, a star for 3 to 5. Closed by both: a
// number 2^-k with k = (L - 1) div 3, except nothing at 1 mod 6 and a star at 4 mod 6; the
// number is positive (good for the side seating a woman then a man) with a woman below.
// (L - 1) div 3 is 2u - 1, 2u, 2u, 2u, 2u + 1, 2u + 1 for L = 6u + 0 .. 6u + 5.
inline constexpr Formula ProvedFormula{
    {Nothing, Nothing, Nothing, Star, Star, Star},
    {Number(-1), Nothing, Number(0), Number(0), Star, Number(1)},
};

inline const Cell& CellOf(const Formula& formula, Ends ends, int residue) {
    const auto& cells = ends.lower == ends.upper ? formula.sameEnds : formula.unequalEnds;
    return cells[static_cast<std::size_t>(residue)];
}

// The sign of a cell's number at these ends.
inline int SignAt(const Cell& cell, Ends ends) {
    return ends.lower == Sex::Woman ? cell.sign : -cell.sign;
}

// The formula at one length >= 1: a star or not, and a number sign * 2^-exponent or none.
template <typename Whole> struct TermOf {
    bool star = false;
    int sign = 0; // 0: no number
    Whole exponent{};
};

using RunTerm = TermOf<std::int64_t>;

// Whole is std::int64_t unless the proof asks: it hands in a length that stands for 6q + r at
// every q at once, and so reads this same function for every length.
template <typename Whole = std::int64_t>
TermOf<Whole> TermAt(const Formula& formula, Ends ends, std::type_identity_t<Whole> length) {
    const Cell& cell = CellOf(formula, ends, static_cast<int>(length % 6));
    TermOf<Whole> term;
    term.star = cell.star;
    if (cell.number) {
        term.sign = SignAt(cell, ends);
        term.exponent = 2 * (length / 6) + cell.exponentOffset;
    }
    return term;
}

} // namespace RunFormulas
