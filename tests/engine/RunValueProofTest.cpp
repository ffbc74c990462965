// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The run values proved for every length, from the rule of placement.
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
// The tests below hold the proof to its reach as well: it checks every base run and every step
// class, each check rejects wrong claims on its own, and the step's best options are those
// found by listing the couples at small q.
#include "ExactFraction.h"
#include "LinearWhole.h"
#include "ProofRejection.h"
#include "RunFormula.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using RunFormulas::AllEnds;
using RunFormulas::Cell;
using RunFormulas::Ends;
using RunFormulas::Formula;
using RunFormulas::NameOf;
using RunFormulas::Sex;
using RunProof::Fraction;
using RunProof::LinearWhole;
using RunProof::Rejected;
using RunProof::Require;

// The step covers L = 6q + r for q >= FirstPeriod; the base every length below.
constexpr int FirstPeriod = 3;
constexpr int BaseEnd = 6 * FirstPeriod;

const Fraction One = Fraction::PowerOfTwo(0);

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
int Compare(const Quantity& a, const Quantity& b) {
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
bool Fits(const Quantity& x, const Extreme& left, const Extreme& right) {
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
Quantity NextSimpler(const Quantity& x) {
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
void RequireValue(const Claim& claim, const Extreme& left, const Extreme& right) {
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
Option ValueAt(const Formula& formula, Ends ends, std::int64_t length) {
    if (length == 0) {
        return {};
    }
    const RunFormulas::RunTerm term = RunFormulas::TermAt(formula, ends, length);
    return {{Fraction::PowerOfTwo(-term.exponent).Signed(term.sign), {}}, term.star};
}

Claim BaseClaim(const Formula& formula, Ends ends, int length) {
    const Option value = ValueAt(formula, ends, length);
    return {value.value, value.star};
}

// The player's best couple in a run of this length, listing them all, with the shorter runs
// valued by the formula.
Extreme ListedExtreme(const Formula& shorter, Ends ends, std::int64_t length,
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

void RequireBase(const Formula& shorter, Ends ends, int length, const Claim& claim) {
    RequireValue(claim, ListedExtreme(shorter, ends, length, Left),
                 ListedExtreme(shorter, ends, length, Right));
}

// ---- Step: L = 6q + r for all q >= FirstPeriod ----

// The lengths 6v + offset for every whole v >= least at once.
LinearWhole Lengths(int offset, int least) {
    return {6, offset, least};
}

// The least v at which 6v + offset seats are one seat or more.
int FirstNonEmpty(int offset) {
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

Periodic ReadEveryPeriod(const Formula& formula, Ends ends, const LinearWhole& lengths) {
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
Claim StepClaim(const Formula& formula, Ends ends, int r) {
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
void AddEndCouples(const Formula& shorter, Ends ends, int r, const Player& player,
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
void AddInnerCouples(const Formula& shorter, Ends ends, int r, int rho, const Player& player,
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
Extreme StepExtreme(const Formula& shorter, Ends ends, int r, const Player& player) {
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

void RequireStep(const Formula& shorter, Ends ends, int r, const Claim& claim) {
    RequireValue(claim, StepExtreme(shorter, ends, r, Left), StepExtreme(shorter, ends, r, Right));
}

// ---- The proof ----

std::string BaseRun(int length, Ends ends) {
    return "length " + std::to_string(length) + ", " + NameOf(ends);
}

std::string StepClass(int r, Ends ends) {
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
bool Holds(Check check, const std::string& run, std::vector<std::string>& rejections) {
    try {
        check();
        return true;
    } catch (const Rejected& rejected) {
        rejections.push_back(run + ": " + rejected.what());
        return false;
    }
}

ProofResult Prove(const Formula& formula) {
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

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(RunValueProofTest, TheFormulaHoldsForEveryLength) {
    const ProofResult result = Prove(RunFormulas::ProvedFormula);
    EXPECT_TRUE(result.baseRejections.empty()) << Lines(result.baseRejections);
    EXPECT_TRUE(result.stepRejections.empty()) << Lines(result.stepRejections);
}

// The base must reach every length below the step's first, 6 * FirstPeriod, and the step
// every residue; each between all four pairs of ends.
TEST(RunValueProofTest, ChecksEveryBaseRunAndEveryStepClass) {
    std::set<std::string> baseRuns;
    std::set<std::string> stepClasses;
    for (const Ends ends : AllEnds) {
        for (int length = 1; length < 6 * FirstPeriod; ++length) {
            baseRuns.insert(BaseRun(length, ends));
        }
        for (int r = 0; r < 6; ++r) {
            stepClasses.insert(StepClass(r, ends));
        }
    }
    ASSERT_EQ(baseRuns.size(), 17U * 4U);
    ASSERT_EQ(stepClasses.size(), 24U);
    const ProofResult result = Prove(RunFormulas::ProvedFormula);
    EXPECT_EQ(result.baseRunsChecked, baseRuns);
    EXPECT_EQ(result.stepClassesChecked, stepClasses);
}

// ---- Each check rejects wrong claims on its own ----

// 0 and +-2^e for e from 2 down to -8 (base), or +-2^e * 4^-q for e from 8 down to -6 (step),
// each with and without a star: every value of a run, and wrong ones on either side of it.
std::vector<Claim> ClaimsToTry(bool step) {
    std::vector<Claim> claims;
    for (const bool star : {false, true}) {
        claims.push_back({{}, star});
        for (int e = step ? 8 : 2; e >= (step ? -6 : -8); --e) {
            for (const int sign : {1, -1}) {
                const Fraction n = Fraction::PowerOfTwo(e).Signed(sign);
                claims.push_back({step ? Quantity{{}, n} : Quantity{n, {}}, star});
            }
        }
    }
    return claims;
}

// Every claim but the right one is rejected; the right one is among the claims, so that the
// wrong ones lie close around it.
template <typename Check>
void ExpectOnlyTheRightClaim(const std::vector<Claim>& claims, const Claim& right,
                             const std::string& run, Check check) {
    bool rightOffered = false;
    for (const Claim& claim : claims) {
        if (claim == right) {
            rightOffered = true;
            continue;
        }
        EXPECT_THROW(check(claim), Rejected) << run << " accepts " << claim.Text();
    }
    EXPECT_TRUE(rightOffered) << run << ": " << right.Text();
}

// With the shorter runs valued right, the base alone rejects a wrong value for each run.
TEST(RunValueProofTest, TheBaseRejectsEveryWrongClaimForEachRun) {
    const Formula& proved = RunFormulas::ProvedFormula;
    for (int length = 1; length < BaseEnd; ++length) {
        for (const Ends ends : AllEnds) {
            ExpectOnlyTheRightClaim(
                ClaimsToTry(false), BaseClaim(proved, ends, length), BaseRun(length, ends),
                [&](const Claim& claim) { RequireBase(proved, ends, length, claim); });
        }
    }
}

// With the shorter runs valued right, the step alone rejects a wrong value in each class.
TEST(RunValueProofTest, TheStepRejectsEveryWrongClaimInEachClass) {
    const Formula& proved = RunFormulas::ProvedFormula;
    for (int r = 0; r < 6; ++r) {
        for (const Ends ends : AllEnds) {
            ExpectOnlyTheRightClaim(
                ClaimsToTry(true), StepClaim(proved, ends, r), StepClass(r, ends),
                [&](const Claim& claim) { RequireStep(proved, ends, r, claim); });
        }
    }
}

// ---- The value from the best options, on games of known value ----

Quantity Constant(int sign, int e) {
    return {Fraction::PowerOfTwo(e).Signed(sign), {}};
}

Quantity PerPeriod(int sign, int e) {
    return {{}, Fraction::PowerOfTwo(e).Signed(sign)};
}

Extreme Best(int direction, const std::vector<Option>& options) {
    Extreme extreme(direction);
    for (const Option& option : options) {
        extreme.Take(option);
    }
    return extreme;
}

struct KnownGame {
    const char* name;
    std::vector<Option> left;
    std::vector<Option> right;
    std::optional<Claim> value; // none: neither a number nor a number plus star
};

// Textbook values; the last games depend on q as the step's do. {0 | 256 * 4^-q} is worth 1,
// 1/2 and 1/8 at q = 3, 4 and 5, no c * 4^-q, though 128 * 4^-q fits it at every q.
std::vector<KnownGame> KnownGames() {
    const Quantity zero;
    const Quantity one = Constant(1, 0);
    const Quantity half = Constant(1, -1);
    return {
        {"{|} = 0", {}, {}, Claim{zero, false}},
        {"{0|} = 1", {{zero}}, {}, Claim{one, false}},
        {"{1|} = 2", {{one}}, {}, Claim{Constant(1, 1), false}},
        {"{|0} = -1", {}, {{zero}}, Claim{Constant(-1, 0), false}},
        {"{-1|} = 0", {{Constant(-1, 0)}}, {}, Claim{zero, false}},
        {"{0|1} = 1/2", {{zero}}, {{one}}, Claim{half, false}},
        {"{-1|1} = 0", {{Constant(-1, 0)}}, {{one}}, Claim{zero, false}},
        {"{0|1/2} = 1/4", {{zero}}, {{half}}, Claim{Constant(1, -2), false}},
        {"{1/4|1} = 1/2", {{Constant(1, -2)}}, {{one}}, Claim{half, false}},
        {"{0|0} = *", {{zero}}, {{zero}}, Claim{zero, true}},
        {"{1/2|1/2} = 1/2*", {{half}}, {{half}}, Claim{half, true}},
        {"{*|*} = 0", {{zero, true}}, {{zero, true}}, Claim{zero, false}},
        {"{0,*|0} is no number", {{zero}, {zero, true}}, {{zero}}, std::nullopt},
        {"{0|*} is no number", {{zero}}, {{zero, true}}, std::nullopt},
        {"{1|0} is hot", {{one}}, {{zero}}, std::nullopt},
        {"{0|2*4^-q} = 4^-q", {{zero}}, {{PerPeriod(1, 1)}}, Claim{PerPeriod(1, 0), false}},
        {"{0|256*4^-q} is no c*4^-q", {{zero}}, {{PerPeriod(1, 8)}}, std::nullopt},
    };
}

// From the best options alone, the game's value is accepted and every other claim rejected.
TEST(RunValueProofTest, TheValueOfGamesOfKnownValueAndNoOther) {
    for (const KnownGame& game : KnownGames()) {
        const Extreme left = Best(1, game.left);
        const Extreme right = Best(-1, game.right);
        bool valueOffered = !game.value;
        for (const bool step : {false, true}) {
            for (const Claim& claim : ClaimsToTry(step)) {
                if (game.value && claim == *game.value) {
                    valueOffered = true;
                    EXPECT_NO_THROW(RequireValue(claim, left, right)) << game.name;
                } else {
                    EXPECT_THROW(RequireValue(claim, left, right), Rejected)
                        << game.name << " accepts " << claim.Text();
                }
            }
        }
        EXPECT_TRUE(valueOffered) << game.name;
    }
}

// ---- The arithmetic ----

// Sums at the edge of the range are rejected before they are computed, never wrapped.
TEST(RunValueProofTest, ExactFractionsRejectWhatTheyCannotHold) {
    const Fraction top = Fraction::PowerOfTwo(Fraction::MaxShift);
    const Fraction half = Fraction::PowerOfTwo(Fraction::MaxShift - 1);
    const Fraction tiny = Fraction::PowerOfTwo(-Fraction::MaxShift);
    EXPECT_EQ(half + half, top);
    EXPECT_EQ(top + -top, Fraction());
    EXPECT_EQ(tiny + tiny, Fraction::PowerOfTwo(1 - Fraction::MaxShift));
    EXPECT_THROW(top + top, Rejected);
    EXPECT_THROW(-top - top, Rejected);
    EXPECT_THROW(top - -top, Rejected);
    EXPECT_THROW(top + tiny, Rejected);
    EXPECT_THROW(top.Scaled(1), Rejected);
    EXPECT_THROW(tiny.Scaled(-1), Rejected);
    EXPECT_THROW(Fraction::PowerOfTwo(Fraction::MaxShift + 1), Rejected);
    EXPECT_THROW(Fraction::PowerOfTwo(-Fraction::MaxShift - 1), Rejected);
}

std::int64_t At(const LinearWhole& x, std::int64_t v) {
    return x.Slope() * v + x.Offset();
}

// Whether the answer to a question is the same at every v in least .. least + 40, by which the
// lengths below have all grown past the numbers they are compared with.
template <typename Answer> bool OneAnswer(const LinearWhole& x, Answer answer) {
    for (std::int64_t v = x.Least(); v <= x.Least() + 40; ++v) {
        if (answer(At(x, v)) != answer(At(x, x.Least()))) {
            return false;
        }
    }
    return true;
}

// A length standing for 6v + c at every v >= least answers a question where the answer is the
// same at every such v, and that answer; it rejects the rest.
TEST(RunValueProofTest, ALengthForEveryPeriodAnswersWhatHoldsAtEveryPeriod) {
    for (int least : {0, 1, 3}) {
        for (int offset = -20; offset <= 8; ++offset) {
            const LinearWhole x(6, offset, least);
            const std::string name =
                "6v + " + std::to_string(offset) + ", v >= " + std::to_string(least);
            for (const std::int64_t m : {1, 2, 3, 6}) {
                if (x.First() < 0) {
                    EXPECT_THROW(x / m, Rejected) << name << " / " << m;
                    continue;
                }
                EXPECT_EQ(static_cast<int>(x % m), At(x, least) % m) << name << " % " << m;
                for (std::int64_t v = least; v <= least + 40; ++v) {
                    EXPECT_EQ(At(x / m, v), At(x, v) / m) << name << " / " << m << " at " << v;
                }
            }
            for (const std::int64_t m : {4, 5, 12}) {
                EXPECT_THROW(x / m, Rejected) << name << " / " << m;
                EXPECT_THROW(x % m, Rejected) << name << " % " << m;
            }
            EXPECT_THROW(static_cast<int>(x), Rejected) << name;
            for (std::int64_t k = -30; k <= 60; ++k) {
                if (OneAnswer(x, [&](std::int64_t n) { return n <=> k; })) {
                    EXPECT_TRUE((x <=> k) == (At(x, least) <=> k)) << name << " <=> " << k;
                } else {
                    EXPECT_THROW(static_cast<void>(x <=> k), Rejected) << name << " <=> " << k;
                }
                if (OneAnswer(x, [&](std::int64_t n) { return n == k; })) {
                    EXPECT_EQ(x == k, At(x, least) == k) << name << " == " << k;
                } else {
                    EXPECT_THROW(static_cast<void>(x == k), Rejected) << name << " == " << k;
                }
            }
        }
    }
}

// ---- Wrong formulas are rejected ----

enum class Kind { SameEnds, UnequalEnds };

// One cell of the proved formula replaced.
struct CellChange {
    Kind kind;
    int residue;
    Cell cell;
};

struct WrongFormula {
    const char* name;
    std::vector<CellChange> changes;
};

void PrintTo(const WrongFormula& wrong, std::ostream* os) {
    *os << wrong.name;
}

Formula Changed(const std::vector<CellChange>& changes) {
    Formula formula = RunFormulas::ProvedFormula;
    for (const CellChange& change : changes) {
        auto& cells = change.kind == Kind::SameEnds ? formula.sameEnds : formula.unequalEnds;
        cells[static_cast<std::size_t>(change.residue)] = change.cell;
    }
    return formula;
}

// The shortest length at which the formula gives another value than the proved one; 0: none
// (the formula repeats every six seats, so the base's lengths show every difference).
int FirstDifference(const Formula& formula) {
    for (int length = 1; length < BaseEnd; ++length) {
        for (const Ends ends : AllEnds) {
            const RunFormulas::RunTerm wrong = RunFormulas::TermAt(formula, ends, length);
            const RunFormulas::RunTerm right =
                RunFormulas::TermAt(RunFormulas::ProvedFormula, ends, length);
            if (wrong.star != right.star || wrong.sign != right.sign ||
                (wrong.sign != 0 && wrong.exponent != right.exponent)) {
                return length;
            }
        }
    }
    return 0;
}

class WrongFormulaTest : public testing::TestWithParam<WrongFormula> {};

// The step rejects a wrong formula on its own; the base first at the shortest length where the
// formula is wrong, since every shorter run is valued right there.
TEST_P(WrongFormulaTest, IsRejectedByTheStepAndByTheBase) {
    const Formula formula = Changed(GetParam().changes);
    const ProofResult result = Prove(formula);
    EXPECT_FALSE(result.stepRejections.empty());
    const int firstWrong = FirstDifference(formula);
    EXPECT_NE(firstWrong, 0) << "the formula is not wrong";
    EXPECT_EQ(result.firstBaseLengthRejected, firstWrong) << Lines(result.baseRejections);
}

using RunFormulas::Nothing;
using RunFormulas::Number;
using RunFormulas::Star;

INSTANTIATE_TEST_SUITE_P(
    Formulas, WrongFormulaTest,
    testing::Values(
        WrongFormula{"UnequalEndsStarAtOneInsteadOfFour",
                     {{Kind::UnequalEnds, 1, Star}, {Kind::UnequalEnds, 4, Nothing}}},
        WrongFormula{"SameEndsStarAtTwoInsteadOfFive",
                     {{Kind::SameEnds, 2, Star}, {Kind::SameEnds, 5, Nothing}}},
        WrongFormula{"ExponentOneLargerAtFive", {{Kind::UnequalEnds, 5, Number(2)}}},
        WrongFormula{"ExponentOneSmallerAtZero", {{Kind::UnequalEnds, 0, Number(-2)}}},
        WrongFormula{"SameEndsStarsFromFour", {{Kind::SameEnds, 3, Nothing}}},
        WrongFormula{"SameEndsStarsFromTwo", {{Kind::SameEnds, 2, Star}}},
        WrongFormula{"NumberOfTheOtherSignAtThree", {{Kind::UnequalEnds, 3, {false, true, 0, -1}}}},
        WrongFormula{"StarBesideTheNumberAtTwo", {{Kind::UnequalEnds, 2, {true, true, 0, 1}}}},
        WrongFormula{"SameEndsNumberAtZero", {{Kind::SameEnds, 0, Number(-1)}}}),
    [](const testing::TestParamInfo<WrongFormula>& info) { return std::string(info.param.name); });

// ---- The step against a listing of the couples ----

// The proved formula with one cell replaced, by each of a few cells: hypotheses under which
// other couples are the best ones, some of them inside a family that bends away from the
// player, and under which the step must read the options as faithfully.
std::vector<Formula> OneCellChanged() {
    const Cell menu[] = {Nothing,
                         Star,
                         Number(-1),
                         Number(0),
                         Number(1),
                         Number(2),
                         {false, true, 0, -1},
                         {false, true, 1, -1},
                         {true, true, 0, 1},
                         {true, true, 1, -1}};
    std::vector<Formula> formulas;
    for (const Kind kind : {Kind::SameEnds, Kind::UnequalEnds}) {
        for (int residue = 0; residue < 6; ++residue) {
            for (const Cell& cell : menu) {
                formulas.push_back(Changed({{kind, residue, cell}}));
            }
        }
    }
    return formulas;
}

bool SameAt(const Extreme& step, const Extreme& listed, int q) {
    return step.any == listed.any &&
           (!step.any || (step.value.At(q) == listed.value.alpha && step.plain == listed.plain &&
                          step.starred == listed.starred));
}

// Wherever the step certifies a player's best options for every q, they are those found by
// listing every couple at q = 3 to 5.
TEST(RunValueProofTest, TheStepsBestOptionsAreThoseOfTheListedCouples) {
    std::vector<Formula> formulas = OneCellChanged();
    formulas.push_back(RunFormulas::ProvedFormula);
    // Left's every couple in a Man .. Woman run in a family bent away from it: its best lies
    // inside one, which the step must not certify from their ends.
    formulas.push_back(
        Changed({{Kind::UnequalEnds, 1, Number(-1)}, {Kind::UnequalEnds, 4, Number(-1)}}));
    int certified = 0;
    for (std::size_t f = 0; f < formulas.size(); ++f) {
        for (int r = 0; r < 6; ++r) {
            for (const Ends ends : AllEnds) {
                for (const Player& player : {Left, Right}) {
                    std::optional<Extreme> step;
                    try {
                        step = StepExtreme(formulas[f], ends, r, player);
                    } catch (const Rejected&) {
                        continue;
                    }
                    ++certified;
                    for (int q = FirstPeriod; q <= FirstPeriod + 2; ++q) {
                        const Extreme listed = ListedExtreme(formulas[f], ends, 6 * q + r, player);
                        EXPECT_TRUE(SameAt(*step, listed, q))
                            << "formula " << f << ", " << StepClass(r, ends) << ", q = " << q
                            << ", direction " << player.direction << ": the step finds "
                            << step->Text() << ", the listing " << listed.Text();
                    }
                }
            }
        }
    }
    // The proved formula alone is certified in all 24 classes for both players.
    EXPECT_GE(certified, 48);
}

// No couple inside the run beats, for its player, both ends that the step keeps of its family
// or the bound that it keeps instead: checked couple by couple at q = 3 to 12.
TEST(RunValueProofTest, NoCoupleOfAFamilyBeatsWhatTheStepKeepsOfIt) {
    const Formula& proved = RunFormulas::ProvedFormula;
    for (int r = 0; r < 6; ++r) {
        for (const Ends ends : AllEnds) {
            for (const Player& player : {Left, Right}) {
                for (int rho = 0; rho < 6; ++rho) {
                    StepOptions kept;
                    AddInnerCouples(proved, ends, r, rho, player, kept);
                    for (int q = FirstPeriod; q <= 12; ++q) {
                        const int length = 6 * q + r;
                        for (int lower = rho; lower + 3 <= length; lower += 6) {
                            if (lower == 0) {
                                continue;
                            }
                            const Fraction value =
                                ValueAt(proved, {ends.lower, player.lower}, lower).value.alpha +
                                ValueAt(proved, {player.upper, ends.upper}, length - lower - 2)
                                    .value.alpha;
                            const auto behind = [&](const Quantity& keptValue, bool strictly) {
                                const int order =
                                    player.direction * (value - keptValue.At(q)).Sign();
                                return strictly ? order < 0 : order <= 0;
                            };
                            bool isBehind = false;
                            for (const Option& candidate : kept.candidates) {
                                isBehind = isBehind || behind(candidate.value, false);
                            }
                            for (const Quantity& bound : kept.boundsOfTheRest) {
                                isBehind = isBehind || behind(bound, true);
                            }
                            EXPECT_TRUE(isBehind)
                                << StepClass(r, ends) << ", q = " << q << ", lower run " << lower
                                << ", direction " << player.direction << ": " << value.Text();
                        }
                    }
                }
            }
        }
    }
}

// TermAt read for every period gives, at each period, what it gives at that length.
TEST(RunValueProofTest, TheFormulaReadForEveryPeriodIsTheFormulaAtEachLength) {
    std::vector<Formula> formulas = OneCellChanged();
    formulas.push_back(RunFormulas::ProvedFormula);
    for (const Formula& formula : formulas) {
        for (const Ends ends : AllEnds) {
            for (int offset = -7; offset <= 5; ++offset) {
                const LinearWhole lengths = Lengths(offset, FirstNonEmpty(offset));
                const auto every = RunFormulas::TermAt<LinearWhole>(formula, ends, lengths);
                for (std::int64_t v = lengths.Least(); v <= lengths.Least() + 30; ++v) {
                    const RunFormulas::RunTerm one =
                        RunFormulas::TermAt(formula, ends, At(lengths, v));
                    EXPECT_EQ(every.star, one.star);
                    ASSERT_EQ(every.sign, one.sign);
                    if (one.sign != 0) {
                        EXPECT_EQ(At(every.exponent, v), one.exponent)
                            << NameOf(ends) << ", length " << At(lengths, v);
                    }
                }
            }
        }
    }
}

} // namespace
