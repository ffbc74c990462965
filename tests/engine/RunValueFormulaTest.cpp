// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's run values (ValueOfRun) and the tests' own (ShareOfRun, which the oracles use)
// held to the formula that RunValueProofTest proves, at every length a run can have: each one
// up to 100,000, then edges and random lengths up to the largest seat count, 2^31 - 1.
#include "RunFormula.h"
#include "RunShare.h"
#include "RunValue.h"
#include "SeatText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using RunFormulas::AllEnds;
using RunFormulas::Ends;
using RunFormulas::RunTerm;
using RunFormulas::Sex;

constexpr std::int32_t EveryLengthUpTo = 100'000;
constexpr std::int32_t Longest = std::numeric_limits<std::int32_t>::max();

// Lengths a + 0 .. a + count - 1 that lie in 1 .. Longest.
void AddLengths(std::vector<std::int32_t>& lengths, std::int64_t a, int count) {
    for (std::int64_t length = a; length < a + count; ++length) {
        if (length >= 1 && length <= Longest) {
            lengths.push_back(static_cast<std::int32_t>(length));
        }
    }
}

std::vector<std::int32_t> EveryShortLength() {
    std::vector<std::int32_t> lengths;
    AddLengths(lengths, 1, EveryLengthUpTo);
    return lengths;
}

// Two periods of six on either side of multiples of six: just past the exhaustive lengths,
// at powers of ten and at the last multiple of six a length can reach.
std::vector<std::int32_t> AroundMultiplesOfSix() {
    std::vector<std::int32_t> lengths;
    const std::int64_t lastMultiple = Longest / 6 * 6;
    for (const std::int64_t near : {std::int64_t{EveryLengthUpTo}, std::int64_t{1'000'000},
                                    std::int64_t{1'000'000'000}, lastMultiple}) {
        AddLengths(lengths, near / 6 * 6 - 12, 24);
    }
    return lengths;
}

std::vector<std::int32_t> AroundPowersOfTwo() {
    std::vector<std::int32_t> lengths;
    for (int k = 17; k <= 31; ++k) {
        AddLengths(lengths, (std::int64_t{1} << k) - 12, 24);
    }
    return lengths;
}

// The longest runs, up to 2^31 - 1 itself; a table of 2^31 - 1 seats leaves runs of up to
// 2^31 - 3.
std::vector<std::int32_t> TheLongest() {
    std::vector<std::int32_t> lengths;
    AddLengths(lengths, std::int64_t{Longest} - 35, 36);
    return lengths;
}

std::vector<std::int32_t> RandomLengths() {
    std::mt19937 random(20240614);
    std::uniform_int_distribution<std::int32_t> length(1, Longest);
    std::vector<std::int32_t> lengths;
    for (int i = 0; i < 100'000; ++i) {
        lengths.push_back(length(random));
    }
    return lengths;
}

struct LengthSet {
    const char* name;
    std::vector<std::int32_t> (*lengths)();
};

struct FormulaCase {
    LengthSet set;
    Ends ends;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.set.name << " between " << RunFormulas::NameOf(c.ends);
}

std::vector<FormulaCase> Cases() {
    const LengthSet sets[] = {{"EveryLengthTo100000", EveryShortLength},
                              {"AroundMultiplesOfSix", AroundMultiplesOfSix},
                              {"AroundPowersOfTwo", AroundPowersOfTwo},
                              {"UpToInt32Max", TheLongest},
                              {"RandomUpToInt32Max", RandomLengths}};
    std::vector<FormulaCase> cases;
    for (const LengthSet& set : sets) {
        for (const Ends ends : AllEnds) {
            cases.push_back({set, ends});
        }
    }
    return cases;
}

std::string Text(const RunTerm& term) {
    const std::string number = term.sign == 0  ? "nothing"
                               : term.sign > 0 ? "+2^-" + std::to_string(term.exponent)
                                               : "-2^-" + std::to_string(term.exponent);
    return term.star ? number + " and star" : number;
}

// Every length of the set where value (a run's value as the function checked gives it)
// differs from the formula; the first few are reported.
template <typename Value> void ExpectTheFormula(const FormulaCase& c, Value value) {
    int mismatches = 0;
    for (const std::int32_t length : c.set.lengths()) {
        const RunTerm expected = RunFormulas::TermAt(RunFormulas::ProvedFormula, c.ends, length);
        const RunTerm actual = value(length);
        const bool same = expected.star == actual.star && expected.sign == actual.sign &&
                          (expected.sign == 0 || expected.exponent == actual.exponent);
        if (!same && ++mismatches <= 5) {
            ADD_FAILURE() << "length " << length << ": the formula gives " << Text(expected)
                          << ", the function " << Text(actual);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TGameEngine::SeatCode EngineCode(Sex sex) {
    return sex == Sex::Man ? TGameEngine::Man : TGameEngine::Woman;
}

RunTerm EngineTerm(Ends ends, std::int32_t length) {
    const RunValue run = ValueOfRun(EngineCode(ends.lower), EngineCode(ends.upper), length);
    return {run.star, run.hasTerm ? run.term.sign : 0, run.term.exponent};
}

class RunValueFormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(RunValueFormulaTest, ValueOfRunFollowsTheFormula) {
    ExpectTheFormula(GetParam(),
                     [&](std::int32_t length) { return EngineTerm(GetParam().ends, length); });
}

TEST_P(RunValueFormulaTest, ShareOfRunFollowsTheFormula) {
    const auto code = [](Sex sex) { return sex == Sex::Man ? TestRules::Man : TestRules::Woman; };
    const Ends ends = GetParam().ends;
    ExpectTheFormula(GetParam(), [&](std::int32_t length) {
        const TestRules::RunShare share =
            TestRules::ShareOfRun(code(ends.lower), code(ends.upper), length);
        return RunTerm{share.star, share.sign, share.exponent};
    });
}

INSTANTIATE_TEST_SUITE_P(Lengths, RunValueFormulaTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FormulaCase>& info) {
                             return std::string(info.param.set.name) + "_" +
                                    RunFormulas::NameOf(info.param.ends);
                         });

// A run of no seats offers no move, so it is worth 0: no number and no star.
TEST(ValueOfRunTest, AnEmptyRunIsWorthNothing) {
    for (const Ends ends : AllEnds) {
        const RunValue run = ValueOfRun(EngineCode(ends.lower), EngineCode(ends.upper), 0);
        EXPECT_FALSE(run.hasTerm) << RunFormulas::NameOf(ends) << ": 2^-" << run.term.exponent;
        EXPECT_FALSE(run.star) << RunFormulas::NameOf(ends);
    }
}

} // namespace
