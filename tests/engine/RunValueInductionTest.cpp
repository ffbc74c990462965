// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The value of every run of empty seats, derived from the rule of placement alone by
// combinatorial game theory and compared with the engine's run values.
//
// A couple seated inside a run of L empty seats leaves two shorter runs, so by induction on
// L every option of a run is a sum of two values already derived. Each value found is a
// number or a number plus star, and the value of a run follows from its options by the
// simplicity theorem; a run whose value is of neither form fails the test. The arithmetic
// here is exact, the tests' own (model/ExactBinary.h); the only engine code used is the function
// checked, ValueOfRun.
// Alone it guards what RunValueProof.h trusts unchecked, deriving values with no table to confirm.
#include "ExactBinary.h"
#include "GameCore.h"
#include "RunValue.h"
#include "Types.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs up to this length are derived and checked.
constexpr int MaxLength = 1200;

// ---- Exact dyadic numbers ----

// A run of L seats is worth at most 2^-((L - 1) / 3) in size where it is not zero, and the
// simplest number between two values needs at most one bit more than they have. The search
// for the simplest number stops there, so a wrong estimate fails loudly.
constexpr int FractionBits = (MaxLength - 1) / 3 + 2;

using Dyadic = Model::ExactBinary;

// 2^-k, for 0 <= k <= FractionBits; otherwise beyond what a run can be worth.
std::optional<Dyadic> PowerOfHalf(int k) {
    if (k < 0 || k > FractionBits) {
        return std::nullopt;
    }
    return Dyadic::PowerOfTwo(-k);
}

const Dyadic Zero{};

// ---- Values of the form x or x + * ----

struct Value {
    Dyadic number;
    bool star = false;

    Value operator+(const Value& other) const {
        return {number + other.number, star != other.star};
    }
    friend bool operator==(const Value& a, const Value& b) {
        return a.number == b.number && a.star == b.star;
    }
    std::string Text() const { return number.Text() + (star ? " + *" : ""); }
};

using Extreme = GameCore::Extreme<Dyadic>;

// One end of the set of numbers z that the simplicity theorem looks for.
struct Bound {
    bool present = false;
    Dyadic at;
    bool closed = false;
};

// The simplest number greater than lower (or equal, if closed) and below upper, where lower
// is present and not below zero: the smallest integer in the interval if it holds one, else
// its only multiple of 2^-k for the smallest k that has one (of two consecutive multiples
// of 2^-k, one is a multiple of 2^-(k-1)). Empty when the interval needs finer numbers
// than the arithmetic holds.
std::optional<Dyadic> SimplestAbove(const Bound& lower, const Bound& upper) {
    for (int k = 0; k <= FractionBits; ++k) {
        const Dyadic unit = *PowerOfHalf(k);
        Dyadic c = lower.at.FloorTo(k);
        if (c < lower.at || !lower.closed) {
            c = c + unit;
        }
        if (!upper.present || c < upper.at || (upper.closed && c == upper.at)) {
            return c;
        }
    }
    return std::nullopt;
}

// The simplest number of a nonempty interval. Zero is the simplest of all numbers; an
// interval without it lies on one side of zero, and the negative side mirrors the positive.
std::optional<Dyadic> Simplest(const Bound& lower, const Bound& upper) {
    const bool zeroAboveLower =
        !lower.present || lower.at < Zero || (lower.closed && lower.at == Zero);
    const bool zeroBelowUpper =
        !upper.present || Zero < upper.at || (upper.closed && upper.at == Zero);
    if (zeroAboveLower && zeroBelowUpper) {
        return Zero;
    }
    if (!zeroAboveLower) {
        return SimplestAbove(lower, upper);
    }
    const std::optional<Dyadic> mirrored =
        SimplestAbove({true, -upper.at, upper.closed}, {lower.present, -lower.at, lower.closed});
    if (!mirrored) {
        return std::nullopt;
    }
    return -*mirrored;
}

// The value of the game { Left's options | Right's options }, or empty with the reason
// when it is neither a number nor a number plus star.
//
// The simplicity theorem: the game is the simplest number that fits (GameCore::Fits), and
// those numbers form an interval from Left's extreme to Right's, each end open where that
// extreme is a plain option. When the interval is empty the game is not a number, since a
// number G always has every Left option below or confused with G and every Right option
// above or confused with it; it is then a number plus star only as GameCore says.
std::optional<Value> GameValue(const Extreme& left, const Extreme& right, std::string& why) {
    const Bound lower{left.any, left.value, left.any && !left.plain};
    const Bound upper{right.any, right.value, right.any && !right.plain};
    const bool nonempty = !lower.present || !upper.present || lower.at < upper.at ||
                          (lower.at == upper.at && lower.closed && upper.closed);
    if (nonempty) {
        const std::optional<Dyadic> z = Simplest(lower, upper);
        if (!z) {
            why = "the simplest number needs more than 2^-" + std::to_string(FractionBits);
            return std::nullopt;
        }
        return Value{*z, false};
    }
    if (GameCore::IsNumberPlusStar(left, right)) {
        return Value{left.value, true};
    }
    why = left.value > right.value ? "a hot game: Left's best " + left.value.Text() +
                                         " above Right's best " + right.value.Text()
                                   : "an infinitesimal beside " + left.value.Text() +
                                         (left.starred ? " (Left has a starred option)" : "") +
                                         (right.starred ? " (Right has a starred option)" : "");
    return std::nullopt;
}

// ---- The runs ----

// The rule of placement as this test states it. Seats of a run are 1 .. L, between an
// occupied end seat on each side; a couple seated at boundary j fills seats j and j + 1,
// the side's lower sex in seat j and its upper sex in seat j + 1. A man and a woman of
// different couples may not sit side by side: an empty neighbour is fine, an occupied one
// must be of the same sex as the member beside it. The seats left empty form two runs,
// 1 .. j - 1 and j + 2 .. L, each closed by its old end and the new couple's member.
enum Sex { Man, Woman };

struct Side {
    Sex lower;
    Sex upper;
};

// A positive value favours the side that seats a woman and then a man: that side is Left.
constexpr Side LeftSide{Woman, Man};
constexpr Side RightSide{Man, Woman};

bool MaySitBeside(std::optional<Sex> neighbour, Sex member) {
    return !neighbour || *neighbour == member;
}

// Values of runs by their two ends and length; length 0 is no run at all.
using RunTable = std::array<std::array<std::vector<Value>, 2>, 2>;

// The options of one side in a run of the given length, as values of the two runs it leaves.
void CollectOptions(const RunTable& values, Sex leftEnd, Sex rightEnd, int length, const Side& side,
                    Extreme& extreme) {
    for (int j = 1; j + 1 <= length; ++j) {
        const std::optional<Sex> before = j == 1 ? std::optional<Sex>(leftEnd) : std::nullopt;
        const std::optional<Sex> after =
            j + 1 == length ? std::optional<Sex>(rightEnd) : std::nullopt;
        if (!MaySitBeside(before, side.lower) || !MaySitBeside(after, side.upper)) {
            continue;
        }
        const Value& below = values[leftEnd][side.lower][static_cast<std::size_t>(j - 1)];
        const Value& above = values[side.upper][rightEnd][static_cast<std::size_t>(length - j - 1)];
        const Value option = below + above;
        extreme.Take({option.number, option.star});
    }
}

GameTypes::SeatCode CodeOf(Sex sex) {
    return sex == Man ? GameTypes::Man : GameTypes::Woman;
}

const char* NameOf(Sex sex) {
    return sex == Man ? "Man" : "Woman";
}

TEST(RunValueInductionTest, EveryRunFollowsFromTheRulesAndMatchesTheEngine) {
    RunTable values;
    int mismatches = 0;
    for (int length = 0; length <= MaxLength; ++length) {
        for (const Sex leftEnd : {Man, Woman}) {
            for (const Sex rightEnd : {Man, Woman}) {
                Extreme left(1);
                Extreme right(-1);
                CollectOptions(values, leftEnd, rightEnd, length, LeftSide, left);
                CollectOptions(values, leftEnd, rightEnd, length, RightSide, right);
                const std::string run = "run of " + std::to_string(length) + " between " +
                                        NameOf(leftEnd) + " and " + NameOf(rightEnd);
                std::string why;
                const std::optional<Value> value = GameValue(left, right, why);
                ASSERT_TRUE(value.has_value()) << run << ": " << why;
                values[leftEnd][rightEnd].push_back(*value);
                if (length == 0) {
                    continue;
                }

                const RunValue engine = ValueOfRun(CodeOf(leftEnd), CodeOf(rightEnd), length);
                Value engineValue{Zero, engine.star};
                if (engine.hasTerm) {
                    const std::optional<Dyadic> term = PowerOfHalf(engine.term.exponent);
                    ASSERT_TRUE(term.has_value())
                        << run << ": the engine's 2^-" << engine.term.exponent;
                    ASSERT_TRUE(engine.term.sign == 1 || engine.term.sign == -1) << run;
                    engineValue.number = engine.term.sign > 0 ? *term : -*term;
                }
                if (!(engineValue == *value) && ++mismatches <= 10) {
                    ADD_FAILURE() << run << ": the rules give " << value->Text() << ", the engine "
                                  << engineValue.Text();
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "runs whose engine value differs from the derived one";
}

} // namespace
