// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' own run values (ShareOfRun, which the oracles, the fuzz targets and the benchmarks
// read apart from the engine) held to the engine's table, which RunValueProofTest proves for
// every length: each length up to 100,000, then edges and random lengths up to the largest
// seat count, 2^31 - 1.
#include "RunShare.h"
#include "RunValue.h"
#include "RunValueProof.h"
#include "SeatText.h"
#include "Types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using GameTypes::Man;
using GameTypes::SeatCode;
using RunProof::AllEnds;
using RunProof::Ends;
using RunProof::NameOf;

// A run's value, as either function gives it.
struct RunTerm {
    bool star = false;
    int sign = 0; // 0: no number
    std::int64_t exponent = 0;
};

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

struct LengthCase {
    LengthSet set;
    Ends ends;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.set.name << " between " << NameOf(c.ends);
}

std::vector<LengthCase> Cases() {
    const LengthSet sets[] = {{"EveryLengthTo100000", EveryShortLength},
                              {"AroundMultiplesOfSix", AroundMultiplesOfSix},
                              {"AroundPowersOfTwo", AroundPowersOfTwo},
                              {"UpToInt32Max", TheLongest},
                              {"RandomUpToInt32Max", RandomLengths}};
    std::vector<LengthCase> cases;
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

RunTerm EngineTerm(Ends ends, std::int32_t length) {
    const RunValue run = ValueOfRun(ends.lower, ends.upper, length);
    return {run.star, run.hasTerm ? run.term.sign : 0, run.term.exponent};
}

RunTerm ShareTerm(Ends ends, std::int32_t length) {
    const auto code = [](SeatCode sex) { return sex == Man ? TestRules::Man : TestRules::Woman; };
    const TestRules::RunShare share =
        TestRules::ShareOfRun(code(ends.lower), code(ends.upper), length);
    return {share.star, share.sign, share.exponent};
}

class RunShareTest : public testing::TestWithParam<LengthCase> {};

// Every length of the set where the two differ; the first few are reported.
TEST_P(RunShareTest, ShareOfRunIsTheEnginesProvedTable) {
    const Ends ends = GetParam().ends;
    int mismatches = 0;
    for (const std::int32_t length : GetParam().set.lengths()) {
        const RunTerm expected = EngineTerm(ends, length);
        const RunTerm actual = ShareTerm(ends, length);
        const bool same = expected.star == actual.star && expected.sign == actual.sign &&
                          (expected.sign == 0 || expected.exponent == actual.exponent);
        if (!same && ++mismatches <= 5) {
            ADD_FAILURE() << "length " << length << ": the engine gives " << Text(expected)
                          << ", ShareOfRun " << Text(actual);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RunShareTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LengthCase>& info) {
                             return std::string(info.param.set.name) + "_" +
                                    NameOf(info.param.ends);
                         });

// A run of no seats offers no move, so it is worth 0: no number and no star.
TEST(ValueOfRunTest, AnEmptyRunIsWorthNothing) {
    for (const Ends ends : AllEnds) {
        const RunValue run = ValueOfRun(ends.lower, ends.upper, 0);
        EXPECT_FALSE(run.hasTerm) << NameOf(ends) << ": 2^-" << run.term.exponent;
        EXPECT_FALSE(run.star) << NameOf(ends);
    }
}

} // namespace
