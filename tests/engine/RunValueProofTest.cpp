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
//   side of any other number; the simplicity theorem; {x | x} = x + *; a number simpler than
//   +-2^-j (j >= 1) is a multiple of 2^-(j-1), and one simpler than a whole n is a whole number
//   nearer to 0;
// - the small exact arithmetic below, which rejects what it cannot hold; no floating point.
//
// Derived: every run, of every length and between every pair of ends, is worth what a formula
// (RunFormula.h) says. The formula is an input, so wrong ones can be shown rejected. The proof
// is a strong induction on the length L with the formula as hypothesis for shorter runs:
// - base: every L below 18, from every legal couple, exactly;
// - step: L = 6q + r for each residue r and pair of ends, for all q >= 3 at once. Every value
//   in it has the form alpha + beta * 4^-q, and every comparison is certified for all such q.
#include "RunFormula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using RunFormulas::AllEnds;
using RunFormulas::Cell;
using RunFormulas::Ends;
using RunFormulas::Formula;
using RunFormulas::NameOf;
using RunFormulas::Sex;

// The step covers L = 6q + r for q >= FirstPeriod; the base every length below.
constexpr int FirstPeriod = 3;
constexpr int BaseEnd = 6 * FirstPeriod;

class Rejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& why) {
    if (!holds) {
        throw Rejected(why);
    }
}

// ---- Exact numbers n / 2^s ----

constexpr int MaxShift = 62;
constexpr std::int64_t Limit = std::int64_t{1} << MaxShift;

std::int64_t Held(std::int64_t n) {
    Require(n <= Limit && n >= -Limit, "a number beyond the arithmetic here");
    return n;
}

std::int64_t TimesPowerOfTwo(std::int64_t n, int k) {
    Require(k <= MaxShift && n <= (Limit >> k) && n >= -(Limit >> k),
            "a number beyond the arithmetic here");
    return n * (std::int64_t{1} << k);
}

class Fraction {
public:
    Fraction() = default;

    // 2^exponent.
    static Fraction PowerOfTwo(int exponent) {
        return exponent >= 0 ? Fraction(TimesPowerOfTwo(1, exponent), 0) : Fraction(1, -exponent);
    }

    Fraction operator+(const Fraction& other) const {
        const int shift = std::max(shift_, other.shift_);
        const std::int64_t a = TimesPowerOfTwo(numerator_, shift - shift_);
        const std::int64_t b = TimesPowerOfTwo(other.numerator_, shift - other.shift_);
        return Fraction(Held(a + b), shift);
    }
    Fraction operator-() const { return Fraction(-numerator_, shift_); }
    Fraction operator-(const Fraction& other) const { return *this + -other; }

    // This number times 2^exponent.
    Fraction Scaled(int exponent) const {
        if (exponent <= 0) {
            return Fraction(numerator_, shift_ - exponent);
        }
        const int cancelled = std::min(exponent, shift_);
        return Fraction(TimesPowerOfTwo(numerator_, exponent - cancelled), shift_ - cancelled);
    }

    Fraction Signed(int sign) const { return sign > 0 ? *this : sign < 0 ? -*this : Fraction(); }
    int Sign() const { return numerator_ > 0 ? 1 : numerator_ < 0 ? -1 : 0; }
    Fraction Abs() const { return Signed(Sign()); }

    friend bool operator==(const Fraction&, const Fraction&) = default;
    friend bool operator<(const Fraction& a, const Fraction& b) { return (a - b).Sign() < 0; }

    std::string Text() const {
        const std::string whole = std::to_string(numerator_);
        return shift_ == 0 ? whole : whole + "/" + std::to_string(std::int64_t{1} << shift_);
    }

private:
    // Kept in lowest terms, so that equal numbers compare equal member by member.
    Fraction(std::int64_t numerator, int shift) : numerator_(Held(numerator)), shift_(shift) {
        while (shift_ > 0 && numerator_ % 2 == 0) {
            numerator_ /= 2;
            --shift_;
        }
        Require(shift_ <= MaxShift, "a number beyond the arithmetic here");
    }

    std::int64_t numerator_ = 0;
    int shift_ = 0;
};

// ---- Quantities alpha + beta * 4^-q ----

// How a value of the step depends on q. In the base beta is 0 and alpha is the value.
struct Quantity {
    Fraction alpha;
    Fraction beta;

    bool IsZero() const { return alpha.Sign() == 0 && beta.Sign() == 0; }
    Quantity operator+(const Quantity& other) const {
        return {alpha + other.alpha, beta + other.beta};
    }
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
            "no order of " + a.Text() + " and " + b.Text() + " for every q >= 3");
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

// A value the formula gives: a number plus a star or not. A nonzero number is +-2^-j, and
// fraction says whether j >= 1.
struct Claim {
    Quantity number;
    bool star = false;
    bool fraction = false;
};

// Of the numbers simpler than a claimed x = +-2^-j, the one nearest to x: 2x for j >= 1, and
// x -+ 1 for a whole x (the base's only).
Quantity NextSimpler(const Claim& claim) {
    if (claim.fraction) {
        return claim.number + claim.number;
    }
    const Fraction one = Fraction::PowerOfTwo(0);
    return {claim.number.alpha - one.Signed(claim.number.alpha.Sign()), {}};
}

// The game of these options is worth the claim. A number x is the value if it fits and no
// simpler number does: the fitting numbers form an interval, so for x = +-2^-j (j >= 1) it is
// enough that neither 0 nor 2x fits, and for a whole x that x -+ 1 does not. x + * is the value
// of {x | x} with plain options only; then no number fits.
void RequireValue(const Claim& claim, const Extreme& left, const Extreme& right) {
    const std::string options = " (Left's best " + left.Text() + ", Right's " + right.Text() + ")";
    if (claim.star) {
        Require(left.any && right.any && !left.starred && !right.starred &&
                    Compare(left.value, claim.number) == 0 &&
                    Compare(right.value, claim.number) == 0,
                "not {x | x} for the claimed " + claim.number.Text() + " + *" + options);
        return;
    }
    Require(Fits(claim.number, left, right),
            "the claimed " + claim.number.Text() + " does not fit" + options);
    if (claim.number.IsZero()) {
        return;
    }
    Require(!Fits({}, left, right), "0 fits, simpler than " + claim.number.Text() + options);
    const Quantity simpler = NextSimpler(claim);
    Require(!Fits(simpler, left, right),
            simpler.Text() + " fits, simpler than " + claim.number.Text() + options);
}

// ---- The two players and the formula as the hypothesis ----

struct Player {
    Sex lower; // seated in seat j
    Sex upper; // seated in seat j + 1
    int direction;
};

constexpr Player Left{Sex::Woman, Sex::Man, 1};
constexpr Player Right{Sex::Man, Sex::Woman, -1};

// The formula at a run of 6u + residue seats (at least one): coefficient * 4^-u, and a star.
struct Periodic {
    Fraction coefficient;
    bool star = false;
};

Periodic PeriodicValue(const Formula& formula, Ends ends, int residue) {
    const Cell& cell = RunFormulas::CellOf(formula, ends, residue);
    Periodic value{{}, cell.star};
    if (cell.number) {
        value.coefficient =
            Fraction::PowerOfTwo(-cell.exponentOffset).Signed(RunFormulas::SignAt(cell, ends));
    }
    return value;
}

// ---- Base: short runs, one length at a time ----

// A run with no seats has no move: { | } = 0.
Option ValueAt(const Formula& formula, Ends ends, int length) {
    if (length == 0) {
        return {};
    }
    const Periodic periodic = PeriodicValue(formula, ends, length % 6);
    return {{periodic.coefficient.Scaled(-2 * (length / 6)), {}}, periodic.star};
}

Extreme BaseExtreme(const Formula& formula, Ends ends, int length, const Player& player) {
    Extreme extreme(player.direction);
    for (int j = 1; j + 1 <= length; ++j) {
        if ((j == 1 && ends.lower != player.lower) ||
            (j + 1 == length && ends.upper != player.upper)) {
            continue;
        }
        const Option below = ValueAt(formula, {ends.lower, player.lower}, j - 1);
        const Option above = ValueAt(formula, {player.upper, ends.upper}, length - j - 1);
        extreme.Take({below.value + above.value, below.star != above.star});
    }
    return extreme;
}

void RequireBase(const Formula& formula, Ends ends, int length) {
    const Option value = ValueAt(formula, ends, length);
    const RunFormulas::RunTerm term = RunFormulas::TermAt(formula, ends, length);
    RequireValue({value.value, value.star, term.exponent >= 1},
                 BaseExtreme(formula, ends, length, Left),
                 BaseExtreme(formula, ends, length, Right));
}

// ---- Step: L = 6q + r for all q >= FirstPeriod ----

// A length 6q + offset as 6(q - periodsBack) + residue, residue in 0..5.
struct Shift {
    int residue;
    int periodsBack;
};

Shift ShiftOf(int offset) {
    const int residue = (offset % 6 + 6) % 6;
    return {residue, (residue - offset) / 6};
}

// One player's options in the run: those that may be the best, and bounds that the others stay
// strictly behind.
struct StepOptions {
    std::vector<Option> candidates;
    std::vector<Quantity> boundsOfTheRest;
};

// A couple beside an end leaves one run of L - 2 = 6(q - d) + s seats, worth c * 4^-(q - d):
// alpha 0, beta c * 4^d.
void AddEndCouples(const Formula& formula, Ends ends, int r, const Player& player,
                   StepOptions& options) {
    const Shift rest = ShiftOf(r - 2);
    const auto add = [&](Ends restEnds) {
        const Periodic value = PeriodicValue(formula, restEnds, rest.residue);
        options.candidates.push_back(
            {{{}, value.coefficient.Scaled(2 * rest.periodsBack)}, value.star});
    };
    if (ends.lower == player.lower) {
        add({player.upper, ends.upper});
    }
    if (ends.upper == player.upper) {
        add({ends.lower, player.lower});
    }
}

// The couples inside the run whose lower run has 6u + rho seats, for u from first to q - fromTop:
// the upper run has 6(q - u - d) + s, and the option is A * 4^-u + B * 4^(u - q) with the star
// of the two runs. In u this is monotone or constant where A and B differ in sign or one is 0,
// convex where both are positive, concave where both are negative: unless it bends away from
// the player's side, its best member is one of the two ends. If it does bend away, no member
// is better for the player than A * 4^-(q - fromTop) + B * 4^(first - q), each term at the end
// where it is best.
void AddInnerCouples(const Formula& formula, Ends ends, int r, int rho, const Player& player,
                     StepOptions& options) {
    const Shift upperRun = ShiftOf(r - 2 - rho);
    const Periodic lower = PeriodicValue(formula, {ends.lower, player.lower}, rho);
    const Periodic upper = PeriodicValue(formula, {player.upper, ends.upper}, upperRun.residue);
    const Fraction a = lower.coefficient;
    const Fraction b = upper.coefficient.Scaled(2 * upperRun.periodsBack);
    const bool star = lower.star != upper.star;
    // Neither run may be empty here; those couples are the end ones.
    const int first = rho == 0 ? 1 : 0;
    const int fromTop = upperRun.periodsBack + (upperRun.residue == 0 ? 1 : 0);
    Require(FirstPeriod - fromTop >= first, "a family of couples empty at q = 3");
    if (player.direction * a.Sign() < 0 && player.direction * b.Sign() < 0) {
        options.boundsOfTheRest.push_back({{}, a.Scaled(2 * fromTop) + b.Scaled(2 * first)});
        return;
    }
    options.candidates.push_back({{a.Scaled(-2 * first), b.Scaled(2 * first)}, star});
    options.candidates.push_back({{b.Scaled(-2 * fromTop), a.Scaled(2 * fromTop)}, star});
}

Extreme StepExtreme(const Formula& formula, Ends ends, int r, const Player& player) {
    StepOptions options;
    AddEndCouples(formula, ends, r, player, options);
    for (int rho = 0; rho < 6; ++rho) {
        AddInnerCouples(formula, ends, r, rho, player, options);
    }
    Extreme extreme(player.direction);
    for (const Option& option : options.candidates) {
        extreme.Take(option);
    }
    for (const Quantity& bound : options.boundsOfTheRest) {
        Require(extreme.any && player.direction * Compare(bound, extreme.value) < 0,
                "couples bounded by " + bound.Text() + " may reach the best " + extreme.Text());
    }
    return extreme;
}

// The number at 6q + r is c * 4^-q = +-2^-(2q + offset): alpha 0, beta c.
void RequireStep(const Formula& formula, Ends ends, int r) {
    const Cell& cell = RunFormulas::CellOf(formula, ends, r);
    Require(!cell.number || 2 * FirstPeriod + cell.exponentOffset >= 1,
            "a number of 1 or more at some q >= 3");
    const Periodic value = PeriodicValue(formula, ends, r);
    RequireValue({{{}, value.coefficient}, value.star, true}, StepExtreme(formula, ends, r, Left),
                 StepExtreme(formula, ends, r, Right));
}

// ---- The proof ----

struct ProofResult {
    int firstBaseLengthRejected = 0; // 0: none
    std::vector<std::string> baseRejections;
    std::vector<std::string> stepRejections;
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
            const std::string run = "length " + std::to_string(length) + ", " + NameOf(ends);
            if (!Holds([&] { RequireBase(formula, ends, length); }, run, result.baseRejections) &&
                result.firstBaseLengthRejected == 0) {
                result.firstBaseLengthRejected = length;
            }
        }
    }
    for (int r = 0; r < 6; ++r) {
        for (const Ends ends : AllEnds) {
            const std::string run = "length 6q + " + std::to_string(r) + ", " + NameOf(ends);
            Holds([&] { RequireStep(formula, ends, r); }, run, result.stepRejections);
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

} // namespace
