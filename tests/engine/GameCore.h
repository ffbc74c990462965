// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The core of combinatorial game theory that the tests of the run values share, for games
// whose options are numbers or numbers plus star: which options count, where the simplicity
// theorem looks for a number, and when the game is a number plus star. It is written for any
// number type with a free function Compare(a, b), the sign of a - b: RunValueProof.h reads it
// with numbers that depend on the period, RunValueInductionTest with exact dyadic numbers.
// RunValueProofTest holds it to games of textbook value.

#include <string>

namespace GameCore {

// A number, or a number plus star.
template <typename Number> struct Option {
    Number value{};
    bool star = false;
};

// What the value needs of one player's options: the best number (the largest for Left, the
// smallest for Right) and whether it comes plain, starred or both. x + * is confused with x,
// as * is with 0; against any other number y it lies on the same side as x; so an option
// with a worse number is dominated, with or without its star, while x and x + * both stay.
template <typename Number> struct Extreme {
    explicit Extreme(int towards) : direction(towards) {}

    int direction; // +1: Left, -1: Right
    bool any = false;
    Number value{};
    bool plain = false;
    bool starred = false;

    void Take(const Option<Number>& option) {
        const int order = any ? direction * Compare(option.value, value) : 1;
        if (order > 0) {
            any = true;
            value = option.value;
            plain = false;
            starred = false;
        }
        if (order >= 0) {
            (option.star ? starred : plain) = true;
        }
    }

    std::string Text() const {
        if (!any) {
            return "none";
        }
        return value.Text() + (plain ? " plain" : "") + (starred ? " starred" : "");
    }
};

// Whether no Left option is >= x and no Right option <= x, where the simplicity theorem looks:
// a plain best y needs x beyond y; a starred one y + * allows x = y (y + * is confused with y).
// The numbers that fit form an interval, and the game is its simplest number if it has any.
template <typename Number>
bool Fits(const Number& x, const Extreme<Number>& left, const Extreme<Number>& right) {
    for (const Extreme<Number>* side : {&left, &right}) {
        if (!side->any) {
            continue;
        }
        const int order = side->direction * Compare(side->value, x);
        if (order > 0 || (order == 0 && side->plain)) {
            return false;
        }
    }
    return true;
}

// Whether the game is x + *, x = the best options' number: {x | x} with plain options only, by
// translating * = {0 | 0} by the number x. No number fits such a game, and nothing else whose
// best options have no number between them is a number plus star ({x, x* | x} = x + up-star,
// {x | x*} = x + up, a hot {x | y} with x > y).
template <typename Number>
bool IsNumberPlusStar(const Extreme<Number>& left, const Extreme<Number>& right) {
    return left.any && right.any && !left.starred && !right.starred &&
           Compare(left.value, right.value) == 0;
}

} // namespace GameCore
