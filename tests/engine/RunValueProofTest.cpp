// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The proof of the run values (RunValueProof.h) run on the engine's own table, and held to its
// reach: it proves every base run and every step class, each check rejects wrong claims on
// its own, the step's best options are those found by listing the couples at small q, and
// wrong tables are rejected. The reply's facts are proved at every length too, and wrong
// tables rejected by them.
#include "RunValueProof.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace RunProof {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

TEST(RunValueProofTest, TheEnginesTableHoldsForEveryLength) {
    const ProofResult result = Prove(EngineTable{});
    EXPECT_TRUE(result.baseRejections.empty()) << Lines(result.baseRejections);
    EXPECT_TRUE(result.stepRejections.empty()) << Lines(result.stepRejections);
}

// The base must prove every length below the step's first, 6 * FirstPeriod, and the step
// every residue; each between all four pairs of ends.
TEST(RunValueProofTest, ProvesEveryBaseRunAndEveryStepClass) {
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
    const ProofResult result = Prove(EngineTable{});
    EXPECT_EQ(result.baseRunsProved, baseRuns);
    EXPECT_EQ(result.stepClassesProved, stepClasses);
}

// T1, T2, T3 and S hold for every pair of ends at length 0 and in every class 6v + r.
TEST(RunValueProofTest, TheReplysFactsHoldAtEveryLength) {
    std::set<std::string> facts;
    for (const char* fact : {"T1", "T2", "T3", "S"}) {
        for (const Ends ends : AllEnds) {
            for (int r = -1; r < 6; ++r) {
                facts.insert(std::string(fact) + ", " + NameOf(ends) + ", " + LengthClass(r));
            }
        }
    }
    ASSERT_EQ(facts.size(), 4U * 28U);
    const FactsResult result = ProveReplyFacts(EngineTable{});
    EXPECT_TRUE(result.rejections.empty()) << Lines(result.rejections);
    EXPECT_EQ(result.proved, facts);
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
    const EngineTable proved;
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
    const EngineTable proved;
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

// ---- Orders certified for every q ----

Quantity Value(int alphaExponent, int betaSign, int betaExponent) {
    return {Fraction::PowerOfTwo(alphaExponent),
            Fraction::PowerOfTwo(betaExponent).Signed(betaSign)};
}

struct CompareCase {
    const char* name;
    Quantity a;
    Quantity b;
    std::optional<int> sign; // of a - b at every q >= 3; none: refused
};

void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.a.Text() << " against " << c.b.Text();
}

class CompareTest : public testing::TestWithParam<CompareCase> {};

// An order is certified only where it holds from q = 3 on: 1/4 - c * 4^-q is positive at
// every q >= 3 for c = 8, and for c = 16, 32 and 512 is 0 or negative at q = 3 (up to q = 5
// for 512), positive further on.
TEST_P(CompareTest, CertifiesOnlyAnOrderThatHoldsFromTheFirstPeriod) {
    const CompareCase& c = GetParam();
    if (c.sign) {
        EXPECT_EQ(Compare(c.a, c.b), *c.sign);
    } else {
        EXPECT_THROW(static_cast<void>(Compare(c.a, c.b)), Rejected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CompareTest,
    testing::Values(
        CompareCase{"QuarterAboveEightPerPeriod", Value(-2, -1, 3), {}, 1},
        CompareCase{"ZeroBelowAQuarterLessEightPerPeriod", {}, Value(-2, -1, 3), -1},
        CompareCase{"QuarterTiesSixteenPerPeriodAtThree", Value(-2, -1, 4), {}, {}},
        CompareCase{"QuarterBelowThirtyTwoPerPeriodAtThree", Value(-2, -1, 5), {}, {}},
        CompareCase{"QuarterBelowFiveHundredTwelvePerPeriodUpToFive", Value(-2, -1, 9), {}, {}},
        CompareCase{"EqualAlphasOrderedByTheirBetas", Value(-2, -1, 3), Value(-2, -1, 4), 1}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

struct BoundCase {
    const char* name;
    int direction;
    std::vector<Option> candidates;
    std::vector<Quantity> bounds;
    bool certified;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class BestOfTest : public testing::TestWithParam<BoundCase> {};

// The best of a player's candidates is certified only where every bound of the other couples
// stays strictly behind it, for the player.
TEST_P(BestOfTest, CertifiesTheBestOnlyWithEveryBoundStrictlyBehind) {
    const BoundCase& c = GetParam();
    StepOptions options{c.candidates, c.bounds};
    if (c.certified) {
        const Extreme best = BestOf(options, c.direction);
        EXPECT_TRUE(best.any);
        EXPECT_EQ(best.value, c.candidates.front().value);
    } else {
        EXPECT_THROW(static_cast<void>(BestOf(options, c.direction)), Rejected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, BestOfTest,
    testing::Values(
        BoundCase{"LeftsBoundBehind", 1, {{Constant(1, -1)}}, {Constant(1, -2)}, true},
        BoundCase{"LeftsBoundTyingTheBest", 1, {{Constant(1, -1)}}, {Constant(1, -1)}, false},
        BoundCase{"LeftsBoundAhead", 1, {{Constant(1, -1)}}, {Constant(1, 0)}, false},
        BoundCase{"RightsBoundBehind", -1, {{Constant(-1, -1)}}, {Constant(-1, -2)}, true},
        BoundCase{"RightsBoundTyingTheBest", -1, {{Constant(-1, -1)}}, {Constant(-1, -1)}, false},
        BoundCase{"ABoundAndNoCandidate", 1, {}, {Constant(1, -1)}, false}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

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

// Two lengths read over the same periods add and subtract at every v, and compare where the
// order is the same at every v; over different periods they are refused.
TEST(RunValueProofTest, TwoLengthsForEveryPeriodAddAndCompareAsAtEveryPeriod) {
    for (int least : {0, 1, 3}) {
        for (int offset = -20; offset <= 20; ++offset) {
            for (const std::int64_t slope : {0, 6, 12}) {
                const LinearWhole x(6, 0, least);
                const LinearWhole y(slope, offset, least);
                const std::string name = "6v against " + std::to_string(slope) + "v + " +
                                         std::to_string(offset) + ", v >= " + std::to_string(least);
                for (std::int64_t v = least; v <= least + 40; ++v) {
                    EXPECT_EQ(At(x + y, v), At(x, v) + At(y, v)) << name << " at " << v;
                    EXPECT_EQ(At(x - y, v), At(x, v) - At(y, v)) << name << " at " << v;
                }
                bool oneOrder = true;
                for (std::int64_t v = least; v <= least + 40; ++v) {
                    oneOrder =
                        oneOrder && (At(x, v) <=> At(y, v)) == (At(x, least) <=> At(y, least));
                }
                if (oneOrder) {
                    EXPECT_TRUE((x <=> y) == (At(x, least) <=> At(y, least))) << name;
                } else {
                    EXPECT_THROW(static_cast<void>(x <=> y), Rejected) << name;
                }
                const LinearWhole later(slope, offset, least + 1);
                EXPECT_THROW(static_cast<void>(x + later), Rejected) << name;
                EXPECT_THROW(static_cast<void>(x <=> later), Rejected) << name;
            }
        }
    }
}

// ---- Wrong tables are rejected ----

enum class Kind { SameEnds, UnequalEnds };

// What a class of lengths mod 6 of a wrong table gives: a star or not, and a number or not,
// its exponent shifted from the engine's Exponent (by exponentShift, and by periodShift more
// for each whole period in the length), and its sign where a woman is below.
struct Cell {
    bool star = false;
    bool number = false;
    int exponentShift = 0;
    int sign = 0;
    int periodShift = 0;
};

constexpr Cell Nothing{};
constexpr Cell Star{true, false, 0, 0};
constexpr Cell Number(int exponentShift) {
    return {false, true, exponentShift, 1};
}

// One class of the engine's table replaced, from a length on.
struct CellChange {
    Kind kind;
    int residue;
    Cell cell;
    int from = 0;
};

// The engine's table with some classes replaced: a table the proof must reject.
struct ChangedTable {
    std::vector<CellChange> changes;

    template <typename Length>
    RunValueOf<Length> operator()(Ends ends, const Length& length) const {
        RunValueOf<Length> run = ValueOfRun(ends.lower, ends.upper, length);
        const Kind kind = ends.lower == ends.upper ? Kind::SameEnds : Kind::UnequalEnds;
        const int residue = static_cast<int>(length % 6);
        for (const CellChange& change : changes) {
            if (change.kind == kind && change.residue == residue &&
                (change.from == 0 || length >= change.from)) {
                run.star = change.cell.star;
                run.hasTerm = change.cell.number;
                run.term = {RunTable::Exponent(length) + change.cell.exponentShift +
                                change.cell.periodShift * (length / 6),
                            ends.lower == Woman ? change.cell.sign : -change.cell.sign};
            }
        }
        return run;
    }
};

struct WrongTable {
    const char* name;
    std::vector<CellChange> changes;
};

void PrintTo(const WrongTable& wrong, std::ostream* os) {
    *os << wrong.name;
}

// The shortest length at which the table gives another value than the engine's; 0: none (both
// repeat every six seats but for the exponent, so the base's lengths show every difference).
int FirstDifference(const ChangedTable& table) {
    for (int length = 1; length < BaseEnd; ++length) {
        for (const Ends ends : AllEnds) {
            const Option wrong = ValueAt(table, ends, length);
            const Option right = ValueAt(EngineTable{}, ends, length);
            if (wrong.star != right.star || !(wrong.value == right.value)) {
                return length;
            }
        }
    }
    return 0;
}

class WrongTableTest : public testing::TestWithParam<WrongTable> {};

// The step rejects a wrong table on its own; the base first at the shortest length where the
// table is wrong, since every shorter run is valued right there.
TEST_P(WrongTableTest, IsRejectedByTheStepAndByTheBase) {
    const ChangedTable table{GetParam().changes};
    const ProofResult result = Prove(table);
    EXPECT_FALSE(result.stepRejections.empty());
    const int firstWrong = FirstDifference(table);
    EXPECT_NE(firstWrong, 0) << "the table is not wrong";
    EXPECT_EQ(result.firstBaseLengthRejected, firstWrong) << Lines(result.baseRejections);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WrongTableTest,
    testing::Values(
        WrongTable{"UnequalEndsStarAtOneInsteadOfFour",
                   {{Kind::UnequalEnds, 1, Star}, {Kind::UnequalEnds, 4, Nothing}}},
        WrongTable{"SameEndsStarAtTwoInsteadOfFive",
                   {{Kind::SameEnds, 2, Star}, {Kind::SameEnds, 5, Nothing}}},
        WrongTable{"ExponentOneLargerAtFive", {{Kind::UnequalEnds, 5, Number(1)}}},
        WrongTable{"ExponentOneSmallerAtZero", {{Kind::UnequalEnds, 0, Number(-1)}}},
        WrongTable{"SameEndsStarsFromFour", {{Kind::SameEnds, 3, Nothing}}},
        WrongTable{"SameEndsStarsFromTwo", {{Kind::SameEnds, 2, Star}}},
        WrongTable{"NumberOfTheOtherSignAtThree", {{Kind::UnequalEnds, 3, {false, true, 0, -1}}}},
        WrongTable{"StarBesideTheNumberAtTwo", {{Kind::UnequalEnds, 2, {true, true, 0, 1}}}},
        WrongTable{"SameEndsNumberAtZero", {{Kind::SameEnds, 0, Number(0)}}},
        // Right at 6 seats, first wrong at 12.
        WrongTable{"ExponentOneLargerFromTwelve", {{Kind::UnequalEnds, 0, Number(1), 12}}},
        // Right up to 16 seats, first wrong at 17 between a man and a woman.
        WrongTable{"ExponentOneLargerFromSeventeen", {{Kind::UnequalEnds, 5, Number(1), 17}}},
        // The engine's number at 5 seats, then halving twice as fast: taken for a quarter of
        // itself a period on, it would read as the engine's own.
        WrongTable{"ExponentTwiceAsSteepAtFive", {{Kind::UnequalEnds, 5, {false, true, 0, 1, 2}}}}),
    [](const testing::TestParamInfo<WrongTable>& info) { return std::string(info.param.name); });

// ---- Wrong tables and the reply's facts ----

struct WrongFacts {
    const char* name;
    std::vector<CellChange> changes;
    const char* fact; // the fact that rejects it, or "" where it is refused at a later period
};

void PrintTo(const WrongFacts& wrong, std::ostream* os) {
    *os << wrong.name;
}

class WrongFactsTest : public testing::TestWithParam<WrongFacts> {};

// The facts read from a wrong table are rejected: by the fact the table breaks, or, where the
// table is right at the first length of each class and wrong at a later one, by the reading
// for every period.
TEST_P(WrongFactsTest, AreRejected) {
    const WrongFacts& wrong = GetParam();
    const FactsResult result = ProveReplyFacts(ChangedTable{wrong.changes});
    ASSERT_FALSE(result.rejections.empty());
    const std::string because = std::string(wrong.fact) + ": ";
    bool named = std::string(wrong.fact).empty();
    for (const std::string& rejection : result.rejections) {
        named = named || rejection.find(because) != std::string::npos;
    }
    EXPECT_TRUE(named) << "none by " << wrong.fact << Lines(result.rejections);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WrongFactsTest,
    testing::Values(
        WrongFacts{
            "NumberOfTheOtherSignAtThree", {{Kind::UnequalEnds, 3, {false, true, 0, -1}}}, "T1"},
        WrongFacts{"NumberAtOne", {{Kind::UnequalEnds, 1, Number(0)}}, "T2"},
        WrongFacts{"ExponentOneLargerAtFive", {{Kind::UnequalEnds, 5, Number(1)}}, "T2"},
        WrongFacts{"StarBesideTheNumberAtTwo", {{Kind::UnequalEnds, 2, {true, true, 0, 1}}}, "T3"},
        WrongFacts{"SameEndsStarsFromTwo", {{Kind::SameEnds, 2, Star}}, "S"},
        WrongFacts{
            "NumberOfTheOtherSignFromNine", {{Kind::UnequalEnds, 3, {false, true, 0, -1}, 9}}, ""},
        WrongFacts{"StarBesideTheNumberFromFourteen",
                   {{Kind::UnequalEnds, 2, {true, true, 0, 1}, 14}},
                   ""},
        WrongFacts{
            "ExponentTwiceAsSteepAtFive", {{Kind::UnequalEnds, 5, {false, true, 0, 1, 2}}}, ""}),
    [](const testing::TestParamInfo<WrongFacts>& info) { return std::string(info.param.name); });

// ---- The step against a listing of the couples ----

// The engine's table with one class replaced, by each of a few cells: hypotheses under which
// other couples are the best ones, some of them inside a family that bends away from the
// player, and under which the step must read the options as faithfully.
std::vector<ChangedTable> OneCellChanged() {
    const Cell menu[] = {Nothing,
                         Star,
                         Number(-2),
                         Number(-1),
                         Number(0),
                         Number(1),
                         Number(2),
                         {false, true, 0, -1},
                         {false, true, 1, -1},
                         {true, true, 0, 1},
                         {true, true, 1, -1}};
    std::vector<ChangedTable> tables;
    for (const Kind kind : {Kind::SameEnds, Kind::UnequalEnds}) {
        for (int residue = 0; residue < 6; ++residue) {
            for (const Cell& cell : menu) {
                tables.push_back({{{kind, residue, cell}}});
            }
        }
    }
    return tables;
}

bool SameAt(const Extreme& step, const Extreme& listed, int q) {
    return step.any == listed.any &&
           (!step.any || (step.value.At(q) == listed.value.alpha && step.plain == listed.plain &&
                          step.starred == listed.starred));
}

// Wherever the step certifies a player's best options for every q, they are those found by
// listing every couple at q = 3 to 5.
TEST(RunValueProofTest, TheStepsBestOptionsAreThoseOfTheListedCouples) {
    std::vector<ChangedTable> tables = OneCellChanged();
    tables.push_back({}); // the engine's table itself
    // Left's every couple in a Man .. Woman run in a family bent away from it: its best lies
    // inside one, which the step must not certify from their ends.
    tables.push_back({{{Kind::UnequalEnds, 1, Number(-1)}, {Kind::UnequalEnds, 4, Number(-2)}}});
    int certified = 0;
    for (std::size_t f = 0; f < tables.size(); ++f) {
        for (int r = 0; r < 6; ++r) {
            for (const Ends ends : AllEnds) {
                for (const Player& player : {Left, Right}) {
                    std::optional<Extreme> step;
                    try {
                        step = StepExtreme(tables[f], ends, r, player);
                    } catch (const Rejected&) {
                        continue;
                    }
                    ++certified;
                    for (int q = FirstPeriod; q <= FirstPeriod + 2; ++q) {
                        const Extreme listed = ListedExtreme(tables[f], ends, 6 * q + r, player);
                        EXPECT_TRUE(SameAt(*step, listed, q))
                            << "table " << f << ", " << StepClass(r, ends) << ", q = " << q
                            << ", direction " << player.direction << ": the step finds "
                            << step->Text() << ", the listing " << listed.Text();
                    }
                }
            }
        }
    }
    // The engine's table alone is certified in all 24 classes for both players.
    EXPECT_GE(certified, 48);
}

// No couple inside the run beats, for its player, both ends that the step keeps of its family
// or the bound that it keeps instead: checked couple by couple at q = 3 to 12.
TEST(RunValueProofTest, NoCoupleOfAFamilyBeatsWhatTheStepKeepsOfIt) {
    const EngineTable proved;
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

// A table read for every period gives, at each period, what it gives at that length.
TEST(RunValueProofTest, TheTableReadForEveryPeriodIsTheTableAtEachLength) {
    std::vector<ChangedTable> tables = OneCellChanged();
    tables.push_back({}); // the engine's table itself
    for (const ChangedTable& table : tables) {
        for (const Ends ends : AllEnds) {
            for (int offset = -7; offset <= 5; ++offset) {
                const LinearWhole lengths = Lengths(offset, FirstNonEmpty(offset));
                const RunValueOf<LinearWhole> every = table(ends, lengths);
                for (std::int64_t v = lengths.Least(); v <= lengths.Least() + 30; ++v) {
                    const RunValueOf<std::int64_t> one = table(ends, At(lengths, v));
                    EXPECT_EQ(every.star, one.star);
                    ASSERT_EQ(every.hasTerm, one.hasTerm);
                    if (one.hasTerm) {
                        EXPECT_EQ(every.term.sign, one.term.sign);
                        EXPECT_EQ(At(every.term.exponent, v), one.term.exponent)
                            << NameOf(ends) << ", length " << At(lengths, v);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace RunProof
