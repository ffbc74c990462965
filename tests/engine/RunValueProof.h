// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The run values proved for every length, from the rule of placement: Prove(table) checks a
// table of run values and reports every run or class of runs where it fails.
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
//   (j >= 1) are among the multiples of 2^-(j-1); those simpler than a whole n lie between
//   -(|n| - 1) and |n| - 1 (1/2 is simpler than 3, but nothing beyond 2 is);
// - the shape of a family of options f(u) = A * 4^-u + B * 4^(u - q) over the whole u in an
//   interval [u0, u1], seen by a player who wants d * f large (d = +1 for Left, -1 for Right):
//   each term c * 4^(+-u) is monotone in u and, its second derivative being c (ln 4)^2
//   4^(+-u), convex where c > 0 and concave where c < 0. Where dA and dB differ in sign or one
//   is 0, both terms of d * f move the same way, so d * f is monotone; where both are
//   positive, d * f is convex. Either way no member beats the better of f(u0) and f(u1). Only
//   where both are negative can d * f peak inside; there no member beats each term at its own
//   best end, d * (A * 4^-u1 + B * 4^(u0 - q));
// - the small exact arithmetic (ExactFraction.h) and the reading of a table for every period
//   at once (LinearWhole.h), both of which reject what they cannot answer exactly;
// - that the table, and the reply's facts, never branch on the type of their length: the
//   proof reads them at 64 bits and through LinearWhole, the engine plays them at 32 bits, and
//   only by that rule do all three compute the same (the head of engine/RunValue.h lists what
//   a length answers alike for every period).
//
// Derived: every run, of every length and between every pair of ends, is worth what the
// table says. The table is an input, so wrong ones can be shown rejected; the one proved is
// the engine's own, ValueOfRun and RunTable in engine/RunValue.h, read through EngineTable.
// The proof is a strong induction on the length L with the table as hypothesis for shorter
// runs:
// - base: every L below 18, from every legal couple, exactly;
// - step: L = 6q + r for each residue r and pair of ends, for all q >= 3 at once. The table is
//   read at lengths that stand for every period, so every value in it has the form
//   alpha + beta * 4^-q, and every comparison is certified for all such q.
// Each check reports what it proved, and only that is recorded as proved. ProveReplyFacts
// reads the facts of the reply (engine/ReplyFacts.h) the same way, at every length, from a
// table given like the one proved. RunValueProofTest holds the proof to its reach as well: it
// proves every base run and every step class, each check rejects wrong claims on its own, and
// the step's best options are those found by listing the couples at small q.
#pragma once

#include "ExactFraction.h"
#include "GameCore.h"
#include "LinearWhole.h"
#include "ProofRejection.h"
#include "ReplyFacts.h"
#include "RunValue.h"
#include "Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace RunProof {

using GameTypes::Man;
using GameTypes::SeatCode;
using GameTypes::Woman;

// The people closing a run: lower below its first seat, upper above its last.
struct Ends {
    SeatCode lower;
    SeatCode upper;
};

inline constexpr std::array<Ends, 4> AllEnds{
    {{Man, Man}, {Man, Woman}, {Woman, Man}, {Woman, Woman}}};

inline std::string NameOf(SeatCode sex) {
    return sex == Man ? "Man" : "Woman";
}

inline std::string NameOf(Ends ends) {
    return NameOf(ends.lower) + NameOf(ends.upper);
}

// A table of run values is anything called as table(ends, length) for a length of any type
// that gives a RunValueOf that length's type. The engine's:
struct EngineTable {
    template <typename Length>
    RunValueOf<Length> operator()(Ends ends, const Length& length) const {
        return ValueOfRun(ends.lower, ends.upper, length);
    }
};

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

// ---- A game's value from its options (GameCore.h) ----

using Option = GameCore::Option<Quantity>;
using Extreme = GameCore::Extreme<Quantity>;
using GameCore::Fits;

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
        Require(GameCore::IsNumberPlusStar(left, right) && Compare(left.value, claim.number) == 0,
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
    SeatCode lower; // seated in seat j
    SeatCode upper; // seated in seat j + 1
    int direction;
};

constexpr Player Left{Woman, Man, 1};
constexpr Player Right{Man, Woman, -1};

// ---- Base: short runs, one length at a time ----

// The table at one length. A run with no seats has no move: { | } = 0.
template <typename Table> Option ValueAt(const Table& table, Ends ends, std::int64_t length) {
    if (length == 0) {
        return {};
    }
    const RunValueOf<std::int64_t> run = table(ends, length);
    const Fraction number =
        run.hasTerm ? Fraction::PowerOfTwo(-run.term.exponent).Signed(run.term.sign) : Fraction();
    return {{number, {}}, run.star};
}

template <typename Table> Claim BaseClaim(const Table& table, Ends ends, int length) {
    const Option value = ValueAt(table, ends, length);
    return {value.value, value.star};
}

// The player's best couple in a run of this length, listing them all, with the shorter runs
// valued by the table.
template <typename Table>
Extreme ListedExtreme(const Table& shorter, Ends ends, std::int64_t length, const Player& player) {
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

inline std::string BaseRun(int length, Ends ends) {
    return "length " + std::to_string(length) + ", " + NameOf(ends);
}

// Proves the run worth the claim, and names the run proved.
template <typename Table>
std::string RequireBase(const Table& shorter, Ends ends, int length, const Claim& claim) {
    RequireValue(claim, ListedExtreme(shorter, ends, length, Left),
                 ListedExtreme(shorter, ends, length, Right));
    return BaseRun(length, ends);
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

// The table at the lengths 6v + c, read for every v at once: a number must come out as
// coefficient * 4^-v, a quarter of itself one period on.
struct Periodic {
    Fraction coefficient;
    bool star = false;
};

template <typename Table>
Periodic ReadEveryPeriod(const Table& table, Ends ends, const LinearWhole& lengths) {
    const RunValueOf<LinearWhole> run = table(ends, lengths);
    Periodic value{{}, run.star};
    if (run.hasTerm) {
        Require(run.term.exponent.Slope() == 2,
                "a number that is not a quarter of itself a period on");
        value.coefficient = Fraction::PowerOfTwo(-run.term.exponent.Offset()).Signed(run.term.sign);
    }
    return value;
}

// What the table claims for 6q + r: c * 4^-q, alpha 0 and beta c.
template <typename Table> Claim StepClaim(const Table& table, Ends ends, int r) {
    const Periodic value = ReadEveryPeriod(table, ends, Lengths(r, FirstPeriod));
    return {{{}, value.coefficient}, value.star};
}

// One player's options in the run: those that may be the best, and bounds that the others stay
// strictly behind.
struct StepOptions {
    std::vector<Option> candidates;
    std::vector<Quantity> boundsOfTheRest;
};

// A couple beside an end leaves one run of 6q + r - 2 seats, worth c * 4^-q: alpha 0, beta c.
template <typename Table>
void AddEndCouples(const Table& shorter, Ends ends, int r, const Player& player,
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
template <typename Table>
void AddInnerCouples(const Table& shorter, Ends ends, int r, int rho, const Player& player,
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

// The best of the candidates for the player, where every bound stays strictly behind it: a
// couple that a bound only keeps from beating the best may tie it, with another star.
inline Extreme BestOf(const StepOptions& options, int direction) {
    Extreme extreme(direction);
    for (const Option& option : options.candidates) {
        extreme.Take(option);
    }
    for (const Quantity& bound : options.boundsOfTheRest) {
        Require(extreme.any && direction * Compare(bound, extreme.value) < 0, [&] {
            return "couples bounded by " + bound.Text() + " may reach the best " + extreme.Text();
        });
    }
    return extreme;
}

// The player's best couple in every run of 6q + r seats, q >= FirstPeriod, with the shorter
// runs valued by the table.
template <typename Table>
Extreme StepExtreme(const Table& shorter, Ends ends, int r, const Player& player) {
    StepOptions options;
    AddEndCouples(shorter, ends, r, player, options);
    for (int rho = 0; rho < 6; ++rho) {
        AddInnerCouples(shorter, ends, r, rho, player, options);
    }
    return BestOf(options, player.direction);
}

inline std::string StepClass(int r, Ends ends) {
    return "length 6q + " + std::to_string(r) + ", " + NameOf(ends);
}

// Proves every run of the class worth the claim, and names the class proved.
template <typename Table>
std::string RequireStep(const Table& shorter, Ends ends, int r, const Claim& claim) {
    RequireValue(claim, StepExtreme(shorter, ends, r, Left), StepExtreme(shorter, ends, r, Right));
    return StepClass(r, ends);
}

// ---- The proof ----

struct ProofResult {
    int firstBaseLengthRejected = 0; // 0: none
    std::vector<std::string> baseRejections;
    std::vector<std::string> stepRejections;
    std::set<std::string> baseRunsProved;    // by BaseRun, as RequireBase reports them
    std::set<std::string> stepClassesProved; // by StepClass, as RequireStep reports them
};

inline void Record(const std::string& what, std::set<std::string>& proved) {
    proved.insert(what);
}

inline void Record(const std::vector<std::string>& what, std::set<std::string>& proved) {
    proved.insert(what.begin(), what.end());
}

// Runs the check on the run; records what the check reports it proved, and nothing else, so
// that a check skipped on the way leaves its run unproved.
template <typename Check>
bool Holds(Check check, const std::string& run, std::vector<std::string>& rejections,
           std::set<std::string>& proved) {
    try {
        Record(check(), proved);
    } catch (const Rejected& rejected) {
        rejections.push_back(run + ": " + rejected.what());
        return false;
    }
    return true;
}

template <typename Table> ProofResult Prove(const Table& table) {
    ProofResult result;
    for (int length = 1; length < BaseEnd; ++length) {
        for (const Ends ends : AllEnds) {
            const std::string run = BaseRun(length, ends);
            const auto check = [&] {
                return RequireBase(table, ends, length, BaseClaim(table, ends, length));
            };
            if (!Holds(check, run, result.baseRejections, result.baseRunsProved) &&
                result.firstBaseLengthRejected == 0) {
                result.firstBaseLengthRejected = length;
            }
        }
    }
    for (int r = 0; r < 6; ++r) {
        for (const Ends ends : AllEnds) {
            const std::string run = StepClass(r, ends);
            Holds([&] { return RequireStep(table, ends, r, StepClaim(table, ends, r)); }, run,
                  result.stepRejections, result.stepClassesProved);
        }
    }
    return result;
}

// ---- The reply's facts at every length ----

// The lengths of a class: 0 on its own, then 6v + r for r = 0 .. 5 from the first v at which
// they are one seat or more.
inline std::string LengthClass(int r) {
    return r < 0 ? "length 0" : "length 6v + " + std::to_string(r);
}

struct FactsResult {
    std::vector<std::string> rejections;
    std::set<std::string> proved; // "fact, ends, class", as CheckFacts reports them
};

// T1, T2, T3 and S (engine/ReplyFacts.h) for one pair of ends, every side and these lengths,
// read from the table; reports each fact as it is proved.
template <typename Table, typename Length>
std::vector<std::string> CheckFacts(const Table& table, Ends ends, const Length& length,
                                    const std::string& lengths) {
    const auto runs = [&table](SeatCode lower, SeatCode upper, const auto& runLength) {
        return table(Ends{lower, upper}, runLength);
    };
    std::vector<std::string> proved;
    const auto prove = [&](const std::string& fact, bool holds, const char* why) {
        Require(holds, fact + ": " + why);
        proved.push_back(fact + ", " + NameOf(ends) + ", " + lengths);
    };
    bool onlyTake = true;
    for (const GameTypes::PlayerSide side : {GameTypes::FirstPlayer, GameTypes::SecondPlayer}) {
        onlyTake = onlyTake && ReplyFacts::PiecesOnlyTakeFrom(side, ends.lower, length, runs);
    }
    prove("T1", onlyTake, "a piece that gives to the side seating the couple");
    prove("T2", ReplyFacts::ExponentsRiseInThrees(ends.lower, ends.upper, length, runs),
          "the numbers do not rise in threes");
    prove("T3", ReplyFacts::NoStarBesideANumber(ends.lower, ends.upper, length, runs),
          "a star beside a number");
    prove("S", ReplyFacts::ShiftFactHolds(ends.lower, ends.upper, length, runs),
          "the shift fact fails");
    return proved;
}

template <typename Table> FactsResult ProveReplyFacts(const Table& table) {
    FactsResult result;
    for (const Ends ends : AllEnds) {
        for (int r = -1; r < 6; ++r) {
            const std::string lengths = LengthClass(r);
            const auto check = [&] {
                return r < 0 ? CheckFacts(table, ends, std::int64_t{0}, lengths)
                             : CheckFacts(table, ends, Lengths(r, FirstNonEmpty(r)), lengths);
            };
            Holds(check, NameOf(ends) + ", " + lengths, result.rejections, result.proved);
        }
    }
    return result;
}
} // namespace RunProof
