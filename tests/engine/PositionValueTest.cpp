// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "PositionText.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Dots(int count) {
    return std::string(static_cast<std::size_t>(count), '.');
}

struct Evaluation {
    std::int32_t result;
    double value;
    bool star;
};

// Evaluates with outputs that hold garbage first, so a value or star that is not reset
// shows up.
Evaluation Evaluate(const std::string& position) {
    TGameEngine engine;
    LoadPosition(engine, position, 0);
    Evaluation e{99, 1234.5, true};
    e.result = engine.EvaluatePosition(engine.SeatCount, e.value, e.star);
    EXPECT_EQ(PositionText(engine), position) << "evaluation changed the seats";
    return e;
}

struct ValueCase {
    std::string position;
    double value;
    bool star;
    std::int32_t result;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.position;
}

std::string Name(const ValueCase& c) {
    return TestRules::PositionName(c.position);
}

// A woman .. man run and a man .. woman run of the same length, and no other run.
ValueCase OppositeRuns(int length) {
    return {"W" + Dots(length) + "MWWM" + Dots(length) + "WMM", 0.0, false, -1};
}

class PositionValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(PositionValueTest, GivesValueStarAndResult) {
    const ValueCase& c = GetParam();
    const Evaluation e = Evaluate(c.position);
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.star, c.star);
    EXPECT_EQ(e.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PositionValueTest,
    testing::Values(
        // Twenty-two seats: the opening, a first-player couple at 6, a second-player one at 12.
        ValueCase{"W" + Dots(20) + "M", 0.015625, false, -1},
        ValueCase{"W....MW" + Dots(14) + "M", 0.0625, true, -1},
        ValueCase{"W....MW....WM" + Dots(8) + "M", 0.0, false, -1},
        ValueCase{"W.M", 0.0, false, -1}, ValueCase{"W..M", 1.0, false, -1},
        ValueCase{"WWMM", 0.0, false, 0}, ValueCase{"W....M", 0.0, true, -1},
        ValueCase{"W.....M", 0.5, false, -1}),
    NameOfCase());

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PositionValueTest,
    testing::Values(
        // A full table, also one with the second player's couples.
        ValueCase{"WWMMWWMM", 0.0, false, 0}, ValueCase{"WWMMWWMMWWMM", 0.0, false, 0},
        // Runs of one seat give nothing, whatever their ends, but the table is not full.
        ValueCase{"W.MW.WM.MW.M", 0.0, false, -1},
        // Two stars cancel, three do not.
        ValueCase{"W....MW....M", 0.0, false, -1}, ValueCase{"W....MW....MW....M", 0.0, true, -1},
        // Woman .. man and man .. woman runs of the same length cancel.
        OppositeRuns(2), OppositeRuns(3), OppositeRuns(5), OppositeRuns(9), OppositeRuns(14),
        OppositeRuns(20),
        // Lengths 4, 10 and 16 are stars whatever the ends: four runs of each length make
        // no star, three make one.
        ValueCase{"W....WM....MW....MWWM....WMM", 0.0, false, -1},
        ValueCase{"W" + Dots(10) + "WM" + Dots(10) + "MW" + Dots(10) + "M", 0.0, true, -1},
        ValueCase{"W" + Dots(16) + "M", 0.0, true, -1},
        ValueCase{"WWM" + Dots(16) + "WMM", 0.0, true, -1},
        // Numbers add up, with their signs, in any order.
        ValueCase{"W..MW.....M", 1.5, false, -1}, ValueCase{"WWM..WMMW.....M", -0.5, false, -1},
        ValueCase{"W..MW....MW........M", 1.25, true, -1}),
    NameOfCase());

// Each run length from 1 to 20, closed by each pair of ends, in a position that has no
// other run. The expected contributions are written out by length, apart from the code.
struct LengthCase {
    int length;
    double womanManNumber; // woman below, man above; man .. woman is its negation
    bool womanManStar;
    bool sameSexStar; // man .. man and woman .. woman alike
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "a run of " << c.length << " seats";
}

std::string Name(const LengthCase& c) {
    return "Length" + std::to_string(c.length);
}

class RunLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(RunLengthTest, ContributesByItsEndsAndLength) {
    const LengthCase& c = GetParam();
    const std::string run = Dots(c.length);
    const struct {
        std::string position;
        double value;
        bool star;
    } ends[] = {
        {"W" + run + "M", c.womanManNumber, c.womanManStar},
        {"WWM" + run + "WMM", -c.womanManNumber, c.womanManStar},
        {"WWM" + run + "M", 0.0, c.sameSexStar},
        {"W" + run + "WMM", 0.0, c.sameSexStar},
    };
    for (const auto& e : ends) {
        const Evaluation got = Evaluate(e.position);
        EXPECT_EQ(got.value, e.value) << e.position;
        EXPECT_EQ(got.star, e.star) << e.position;
        EXPECT_EQ(got.result, -1) << e.position;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths1To20, RunLengthTest,
    testing::Values(LengthCase{1, 0.0, false, false}, LengthCase{2, 1.0, false, false},
                    LengthCase{3, 1.0, false, true}, LengthCase{4, 0.0, true, true},
                    LengthCase{5, 0.5, false, true}, LengthCase{6, 0.5, false, false},
                    LengthCase{7, 0.0, false, false}, LengthCase{8, 0.25, false, false},
                    LengthCase{9, 0.25, false, true}, LengthCase{10, 0.0, true, true},
                    LengthCase{11, 0.125, false, true}, LengthCase{12, 0.125, false, false},
                    LengthCase{13, 0.0, false, false}, LengthCase{14, 0.0625, false, false},
                    LengthCase{15, 0.0625, false, true}, LengthCase{16, 0.0, true, true},
                    LengthCase{17, 0.03125, false, true}, LengthCase{18, 0.03125, false, false},
                    LengthCase{19, 0.0, false, false}, LengthCase{20, 0.015625, false, false}),
    NameOfCase());

TEST(PositionValueOutputsTest, AreResetOnEveryCall) {
    // The same variables through successive calls, as the window passes them.
    TGameEngine engine;
    LoadPosition(engine, "W....MW..M", 0);
    double value = 0.0;
    bool star = false;
    EXPECT_EQ(engine.EvaluatePosition(engine.SeatCount, value, star), -1);
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(star);

    WritePosition(engine, "W....MWWMM");
    EXPECT_EQ(engine.EvaluatePosition(engine.SeatCount, value, star), -1);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(star);

    WritePosition(engine, "WWMMMWWWMM");
    EXPECT_EQ(engine.EvaluatePosition(engine.SeatCount, value, star), 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(star);

    WritePosition(engine, "WWM......M");
    EXPECT_EQ(engine.EvaluatePosition(engine.SeatCount, value, star), -1);
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(star);
}

} // namespace
