// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The run values proved for every length, from the rule of placement: Prove(formula) checks
// a formula of the run values and reports every run or class of runs where it fails.
//
// Trusted:
// - the rule of placement in one run, as written here: the seats are 1 .. L between two
//   occupied end seats; Left (a positive value favours it) seats a woman in seat j and a man in
//   j + 1, Right a man and then a woman; beside an end seat only the same sex may sit (an empty
//   neighbour is always fine); what is left is the run 1 .. j - 1, closed by the lower end and
//   the lower member, and the run j + 2 .. L, closed by the upper member and the upper end;
// - combinatorial game theory: a run is a game of its own and a couple leaves the sum of two
//   runs; numbers add as numbers and * + * = 0; an option no better for its player than
//   another option of that player can be dropped; x + * is confused with x and lies on x's
//   side of any other number; the simplicity theorem; {x | x} = x + *;
// - which numbers are simpler (born earlier) than a claimed value: those simpler than +-2^-j
//   (j >= 1) are the multiples of 2^-(j-1); those simpler than a whole n lie between
//   -(|n| - 1) and |n| - 1 (1/2 is simpler than 3, but nothing beyond 2 is);
// - the shape of a family of options f(u) = A * 4^-u + B * 4^(u - q) over the whole u in an
//   interval [u0, u1], seen by a player who wants d * f large (d = +1 for Left, -1 for Right):
//   each term c * 4^(+-u) is monotone in u and, its second derivative being c (ln 4)^2
//   4^(+-u), convex where c > 0 and concave where c < 0. Where dA and dB differ in sign or one
//   is 0, both terms of d * f move the same way, so d * f is monotone; where both are
//   positive, d * f is convex. Either way no member beats the better of f(u0) and f(u1). Only
//   where both are negative can d * f peak inside; there no member beats each term at its own
//   best end, d * (A * 4^-u1 + B * 4^(u0 - q));
// - the small exact arithmetic (ExactFraction.h) and the reading of the formula for every
//   period at once (LinearWhole.h), both of which reject what they cannot answer exactly.
//
// Derived: every run, of every length and between every pair of ends, is worth what the
// formula's TermAt (RunFormula.h) says, the function that the engine's values are held to. The
// formula is an input, so wrong ones can be shown rejected. The proof is a strong induction on
// the length L with the formula as hypothesis for shorter runs:
// - base: every L below 18, from every legal couple, exactly;
// - step: L = 6q + r for each residue r and pair of ends, for all q >= 3 at once. TermAt is
//   read at lengths that stand for every period, so every value in it has the form
//   alpha + beta * 4^-q, and every comparison is certified for all such q.
// RunValueProofTest holds the proof to its reach as well: it checks every base run and every step
// class, each check rejects wrong claims on its own, and the step's best options are those
// found by listing the couples at small q.
#include "ExactFraction.h"
#pragma once

#include "ExactFraction.h"
#include "LinearWhole.h"
#include "ProofRejection.h"
#include "RunFormula.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace RunProof {

using RunFormulas::AllEnds;
using RunFormulas::Cell;
using RunFormulas::Ends;
using RunFormulas::Formula;
using RunFormulas::NameOf;
using RunFormulas::Sex;

// The step covers L = 6q + r for q >= FirstPeriod; the base every length below.
constexpr int FirstPeriod = 3;
constexpr int BaseEnd = 6 * FirstPeriod;

inline const Fraction One = Fraction::PowerOfTwo(0);

// ---- Quantities alpha + beta * 4^-q ----

// How a value of the step depends on q. In the base beta is 0 and alpha is the value.
struct Quantity {
    Fraction alpha;
    Fraction beta;

    bool IsZero() const { return alpha.Sign() == 0 && beta.Sign() == 0; }
    Quantity operator+(const Quantity& other) const {
        return {alpha + other.alpha, beta + other.beta};
    }
    friend bool operator==(const Quantity&, const Quantity&) = default;
    // Its value at one q.
    Fraction At(int q) const { return alpha + beta.Scaled(-2 * q); }
    std::string Text() const {
        if (beta.Sign() == 0) {
            return alpha.Text();
        }
        const std::string scaled = beta.Text() + "*4^-q";
        return alpha.Sign() == 0 ? scaled : alpha.Text() + " + " + scaled;
    }
};

// The sign of a - b, the same for every q >= FirstPeriod, or a rejection. Where the alphas are
// equal the difference is dbeta * 4^-q; elsewhere |dbeta| * 4^-q <= |dbeta| * 4^-FirstPeriod,
// and if that is below |dalpha| the alphas decide.
inline int Compare(const Quantity& a, const Quantity& b) {
    const Fraction dAlpha = a.alpha - b.alpha;
    const Fraction dBeta = a.beta - b.beta;
    if (dAlpha.Sign() == 0) {
        return dBeta.Sign();
    }
    Require(dBeta.Abs().Scaled(-2 * FirstPeriod) < dAlpha.Abs(),
            [&] { return "no order of " + a.Text() + " and " + b.Text() + " for every q >= 3"; });
    return dAlpha.Sign();
}

// ---- A game's value from its options ----

// A number, or a number plus star.
struct Option {
    Quantity value;
    bool star = false;
};

// What the value needs of one player's options: the best number (the largest for Left, the
// smallest for Right) and whether it comes plain, starred or both. An option with a worse
// number is dominated, with or without its star.
struct Extreme {
    explicit Extreme(int towards) : direction(towards) {}

    int direction; // +1: Left, -1: Right
    bool any = false;
    Quantity value;
    bool plain = false;
    bool starred = false;

    void Take(const Option& option) {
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
inline bool Fits(const Quantity& x, const Extreme& left, const Extreme& right) {
    for (const Extreme* side : {&left, &right}) {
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

// A value claimed for a run: 0 or +-2^-j, plus a star or not.
struct Claim {
    Quantity number;
    bool star = false;

    friend bool operator==(const Claim&, const Claim&) = default;
    std::string Text() const { return number.Text() + (star ? " + *" : ""); }
};

// Of the numbers simpler than a claimed x = +-2^-j, the one nearest to x: 2x for j >= 1, and
// x -+ 1 for a whole x (the base's only).
inline Quantity NextSimpler(const Quantity& x) {
    if (x.beta.Sign() != 0) {
        Require(x.alpha.Sign() == 0 && x.beta.Abs().Scaled(-2 * FirstPeriod) < One,
                "a number of 1 or more at some q >= 3");
        return x + x;
    }
    if (!x.alpha.IsWhole()) {
        return x + x;
    }
    return {x.alpha - One.Signed(x.alpha.Sign()), {}};
}

// The game of these options is worth the claim. A number x is the value if it fits and no
// simpler number does: the fitting numbers form an interval, so for x = +-2^-j (j >= 1) it is
// enough that neither 0 nor 2x fits, and for a whole x that x -+ 1 does not. x + * is the value
// of {x | x} with plain options only; then no number fits.
inline void RequireValue(const Claim& claim, const Extreme& left, const Extreme& right) {
    const auto options = [&] {
        return " (Left's best " + left.Text() + ", Right's " + right.Text() + ")";
    };
    if (claim.star) {
        Require(left.any && right.any && !left.starred && !right.starred &&
                    Compare(left.value, claim.number) == 0 &&
                    Compare(right.value, claim.number) == 0,
                [&] { return "not {x | x} for the claimed " + claim.Text() + options(); });
        return;
    }
    Require(Fits(claim.number, left, right),
            [&] { return "the claimed " + claim.Text() + " does not fit" + options(); });
    if (claim.number.IsZero()) {
        return;
    }
    Require(!Fits({}, left, right),
            [&] { return "0 fits, simpler than " + claim.Text() + options(); });
    const Quantity simpler = NextSimpler(claim.number);
    Require(!Fits(simpler, left, right),
            [&] { return simpler.Text() + " fits, simpler than " + claim.Text() + options(); });
}

// ---- The two players ----

struct Player {
    Sex lower; // seated in seat j
    Sex upper; // seated in seat j + 1
    int direction;
};

constexpr Player Left{Sex::Woman, Sex::Man, 1};
constexpr Player Right{Sex::Man, Sex::Woman, -1};

// ---- Base: short runs, one length at a time ----

// The formula at one length, through TermAt. A run with no seats has no move: { | } = 0.
inline Option ValueAt(const Formula& formula, Ends ends, std::int64_t length) {
    if (length == 0) {
        return {};
    }
    const RunFormulas::RunTerm term = RunFormulas::TermAt(formula, ends, length);
    return {{Fraction::PowerOfTwo(-term.exponent).Signed(term.sign), {}}, term.star};
}

inline Claim BaseClaim(const Formula& formula, Ends ends, int length) {
    const Option value = ValueAt(formula, ends, length);
    return {value.value, value.star};
}

// The player's best couple in a run of this length, listing them all, with the shorter runs
// valued by the formula.
inline Extreme ListedExtreme(const Formula& shorter, Ends ends, std::int64_t length,
                             const Player& player) {
    Extreme extreme(player.direction);
    for (std::int64_t j = 1; j + 1 <= length; ++j) {
        if ((j == 1 && ends.lower != player.lower) ||
            (j + 1 == length && ends.upper != player.upper)) {
            continue;
        }
        const Option below = ValueAt(shorter, {ends.lower, player.lower}, j - 1);
        const Option above = ValueAt(shorter, {player.upper, ends.upper}, length - j - 1);
        extreme.Take({below.value + above.value, below.star != above.star});
    }
    return extreme;
}

inline void RequireBase(const Formula& shorter, Ends ends, int length, const Claim& claim) {
    RequireValue(claim, ListedExtreme(shorter, ends, length, Left),
                 ListedExtreme(shorter, ends, length, Right));
}

// ---- Step: L = 6q + r for all q >= FirstPeriod ----

// The lengths 6v + offset for every whole v >= least at once.
inline LinearWhole Lengths(int offset, int least) {
    return {6, offset, least};
}

// The least v at which 6v + offset seats are one seat or more.
inline int FirstNonEmpty(int offset) {
    int v = 0;
    while (6 * v + offset < 1) {
        ++v;
    }
    return v;
}

// The formula at the lengths 6v + c, through TermAt for every v at once: a number must come
// out as coefficient * 4^-v, a quarter of itself one period on.
struct Periodic {
    Fraction coefficient;
    bool star = false;
};

inline Periodic ReadEveryPeriod(const Formula& formula, Ends ends, const LinearWhole& lengths) {
    const RunFormulas::TermOf<LinearWhole> term =
        RunFormulas::TermAt<LinearWhole>(formula, ends, lengths);
    Periodic value{{}, term.star};
    if (term.sign != 0) {
        Require(term.exponent.Slope() == 2, "a number that is not a quarter of itself a period on");
        value.coefficient = Fraction::PowerOfTwo(-term.exponent.Offset()).Signed(term.sign);
    }
    return value;
}

// What the formula claims for 6q + r: c * 4^-q, alpha 0 and beta c.
inline Claim StepClaim(const Formula& formula, Ends ends, int r) {
    const Periodic value = ReadEveryPeriod(formula, ends, Lengths(r, FirstPeriod));
    return {{{}, value.coefficient}, value.star};
}

// One player's options in the run: those that may be the best, and bounds that the others stay
// strictly behind.
struct StepOptions {
    std::vector<Option> candidates;
    std::vector<Quantity> boundsOfTheRest;
};

// A couple beside an end leaves one run of 6q + r - 2 seats, worth c * 4^-q: alpha 0, beta c.
inline void AddEndCouples(const Formula& shorter, Ends ends, int r, const Player& player,
                          StepOptions& options) {
    const LinearWhole rest = Lengths(r, FirstPeriod) - 2;
    const auto add = [&](Ends restEnds) {
        const Periodic value = ReadEveryPeriod(shorter, restEnds, rest);
        options.candidates.push_back({{{}, value.coefficient}, value.star});
    };
    if (ends.lower == player.lower) {
        add({player.upper, ends.upper});
    }
    if (ends.upper == player.upper) {
        add({ends.lower, player.lower});
    }
}

// The couples inside the run whose lower run has 6u + rho seats (worth A * 4^-u) and whose
// upper run 6w + sigma (worth B * 4^-w), w = q - u: for u from first to q - fromTop, the
// option A * 4^-u + B * 4^(u - q) with the star of the two runs. Unless the family bends away
// from the player, its best member is one of its two ends; if it does, no member is better for
// the player than A * 4^-(q - fromTop) + B * 4^(first - q), each term at its best end.
inline void AddInnerCouples(const Formula& shorter, Ends ends, int r, int rho, const Player& player,
                            StepOptions& options) {
    const int sigma = r - 2 - rho;
    const int first = FirstNonEmpty(rho);
    const int fromTop = FirstNonEmpty(sigma);
    Require(FirstPeriod - fromTop >= first, "a family of couples empty at q = 3");
    const Periodic lower =
        ReadEveryPeriod(shorter, {ends.lower, player.lower}, Lengths(rho, first));
    const Periodic upper =
        ReadEveryPeriod(shorter, {player.upper, ends.upper}, Lengths(sigma, fromTop));
    const Fraction a = lower.coefficient;
    const Fraction b = upper.coefficient;
    const bool star = lower.star != upper.star;
    if (player.direction * a.Sign() < 0 && player.direction * b.Sign() < 0) {
        options.boundsOfTheRest.push_back({{}, a.Scaled(2 * fromTop) + b.Scaled(2 * first)});
        return;
    }
    options.candidates.push_back({{a.Scaled(-2 * first), b.Scaled(2 * first)}, star});
    options.candidates.push_back({{b.Scaled(-2 * fromTop), a.Scaled(2 * fromTop)}, star});
}

// The player's best couple in every run of 6q + r seats, q >= FirstPeriod, with the shorter
// runs valued by the formula.
inline Extreme StepExtreme(const Formula& shorter, Ends ends, int r, const Player& player) {
    StepOptions options;
    AddEndCouples(shorter, ends, r, player, options);
    for (int rho = 0; rho < 6; ++rho) {
        AddInnerCouples(shorter, ends, r, rho, player, options);
    }
    Extreme extreme(player.direction);
    for (const Option& option : options.candidates) {
        extreme.Take(option);
    }
    for (const Quantity& bound : options.boundsOfTheRest) {
        Require(extreme.any && player.direction * Compare(bound, extreme.value) < 0, [&] {
            return "couples bounded by " + bound.Text() + " may reach the best " + extreme.Text();
        });
    }
    return extreme;
}

inline void RequireStep(const Formula& shorter, Ends ends, int r, const Claim& claim) {
    RequireValue(claim, StepExtreme(shorter, ends, r, Left), StepExtreme(shorter, ends, r, Right));
}

// ---- The proof ----

inline std::string BaseRun(int length, Ends ends) {
    return "length " + std::to_string(length) + ", " + NameOf(ends);
}

inline std::string StepClass(int r, Ends ends) {
    return "length 6q + " + std::to_string(r) + ", " + NameOf(ends);
}

struct ProofResult {
    int firstBaseLengthRejected = 0; // 0: none
    std::vector<std::string> baseRejections;
    std::vector<std::string> stepRejections;
    std::set<std::string> baseRunsChecked;    // by BaseRun
    std::set<std::string> stepClassesChecked; // by StepClass
};

template <typename Check>
inline bool Holds(Check check, const std::string& run, std::vector<std::string>& rejections) {
    try {
        check();
        return true;
    } catch (const Rejected& rejected) {
        rejections.push_back(run + ": " + rejected.what());
        return false;
    }
}

inline ProofResult Prove(const Formula& formula) {
    ProofResult result;
    for (int length = 1; length < BaseEnd; ++length) {
        for (const Ends ends : AllEnds) {
            const std::string run = BaseRun(length, ends);
            result.baseRunsChecked.insert(run);
            const auto check = [&] {
                RequireBase(formula, ends, length, BaseClaim(formula, ends, length));
            };
            if (!Holds(check, run, result.baseRejections) && result.firstBaseLengthRejected == 0) {
                result.firstBaseLengthRejected = length;
            }
        }
    }
    for (int r = 0; r < 6; ++r) {
        for (const Ends ends : AllEnds) {
            const std::string run = StepClass(r, ends);
            result.stepClassesChecked.insert(run);
            Holds([&] { RequireStep(formula, ends, r, StepClaim(formula, ends, r)); }, run,
                  result.stepRejections);
        }
    }
    return result;
}
} // namespace RunProof
