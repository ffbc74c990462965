// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The model the oracles read, held against values worked out by hand, so that a fault in it
// shows here and not only as a disagreement with the engine.

#include "Decimal.h"
#include "ExactBinary.h"
#include "Rules.h"
#include "Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Model::ExactBinary;

ExactBinary Power(int exponent, int sign = 1) {
    return ExactBinary::PowerOfTwo(exponent, sign);
}

TEST(ModelTest, ExactBinaryNumbersAddCompareAndRoundDown) {
    EXPECT_EQ(Power(-1) + Power(-1), Power(0));
    EXPECT_EQ(Power(40) - Power(40), ExactBinary{});
    EXPECT_EQ((Power(-200) - Power(0)).Sign(), -1);
    EXPECT_LT(Power(-70, -1), Power(-71, -1));
    EXPECT_GT(Power(64) + Power(-64), Power(64));
    EXPECT_EQ(-(-Power(31)), Power(31));
    EXPECT_EQ(ExactBinary::FromDouble(-0.75), Power(-1, -1) + Power(-2, -1));
    EXPECT_EQ(ExactBinary::FromDouble(std::ldexp(1.0, -1074)), Power(-1074));
    // -0.75 rounds down to -1 in halves' places, 0.75 to 0.5.
    EXPECT_EQ(ExactBinary::FromDouble(-0.75).FloorTo(1), Power(0, -1));
    EXPECT_EQ(ExactBinary::FromDouble(0.75).FloorTo(1), Power(-1));
    EXPECT_EQ((Power(3) + Power(-40)).Text(), "2^3 + 2^-40");
    EXPECT_TRUE(Model::IsNearestDouble(Power(0) + Power(-53), 1.0)); // a tie goes to even
    EXPECT_FALSE(Model::IsNearestDouble(Power(0) + Power(-53) + Power(-100), 1.0));
    EXPECT_TRUE(Model::IsNearestDouble(Power(-1100, -1), -0.0));
    EXPECT_FALSE(Model::IsNearestDouble(Power(-1100, -1), 0.0));
}

TEST(ModelTest, DecimalDigitsRoundEitherWayAtATie) {
    const Model::DecimalText eighth = Model::ExactDecimal(Power(-3, -1)); // -0.125
    EXPECT_EQ(eighth, (Model::DecimalText{true, "125", -1}));
    EXPECT_EQ(Model::Rounded(eighth, 2, Model::Ties::ToEven), (Model::DecimalText{true, "12", -1}));
    EXPECT_EQ(Model::Rounded(eighth, 2, Model::Ties::TowardZero),
              (Model::DecimalText{true, "12", -1}));
    EXPECT_EQ(Model::Rounded(eighth, 2, Model::Ties::AwayFromZero),
              (Model::DecimalText{true, "13", -1}));
    EXPECT_EQ(Model::Rounded({false, "9996", 2}, 3, Model::Ties::ToEven),
              (Model::DecimalText{false, "1", 3}));
    EXPECT_EQ(Model::ExactDecimal(Power(70)).digits, "1180591620717411303424");
    // 1 + 2^-47 is 1.0000000000000071054...; 1 + 2^-50 is 1.00000000000000088817...
    EXPECT_EQ(Model::LabelTexts(Power(0) + Power(-47), ','),
              (std::vector<std::string>{"1,00000000000001"}));
    EXPECT_EQ(Model::LabelTexts(Power(0) + Power(-50), '.'), (std::vector<std::string>{"1"}));
    // 2^49 + 2^-1 = 562949953421312.5 lies halfway between two texts of fifteen digits.
    EXPECT_EQ(Model::LabelTexts(Power(49) + Power(-1), '.'),
              (std::vector<std::string>{"562949953421312", "562949953421313"}));
    EXPECT_EQ(Model::LabelTexts(Power(-17), '.'), (std::vector<std::string>{"7.62939453125E-6"}));
    EXPECT_EQ(Model::LabelTexts(Power(-2, -1), '.'), (std::vector<std::string>{"-0.25"}));
    EXPECT_EQ(Model::LabelTexts(ExactBinary{}, '.'), (std::vector<std::string>{"0"}));
}

TEST(ModelTest, TheRulesSeatCouplesAndKeepStrangersApart) {
    EXPECT_EQ(Model::LegalBoundaries("W....M", true), (std::vector<int>{3}));
    EXPECT_EQ(Model::LegalBoundaries("W....M", false), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Model::FirstLegal("W.MW.M", true), -1);
    EXPECT_EQ(Model::Seated("W....M", 3, true), "W.MW.M");

    Model::Ledger ledger(6);
    ledger.Seat(3);
    EXPECT_FALSE(Model::StrangersSideBySide("W.MW.M", ledger).has_value());
    // The same seats read as two couples MW at 2, 3 would have them side by side.
    EXPECT_EQ(Model::StrangersSideBySide("WMW..M", Model::Ledger(6)), 0);
    EXPECT_TRUE(Model::Ledger::Read("W.MW.M").has_value());
    EXPECT_FALSE(Model::Ledger::Read("W.M..M").has_value()); // a lone seat
    EXPECT_FALSE(Model::Ledger::Read("W.MM.M").has_value()); // two men as a couple
    const auto read = Model::Ledger::Read("WMWWM.M");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Model::StrangersSideBySide("WMWWM.M", *read), 0);
}

TEST(ModelTest, ValuesAndRepliesFollowTheRunShares) {
    // W..M: one run of two between a woman and a man, worth 2^0 to the second player.
    const Model::PositionValue two = Model::ValueOf("W..M");
    EXPECT_EQ(two.number, Power(0));
    EXPECT_FALSE(two.star);
    EXPECT_TRUE(two.anyRun);
    EXPECT_FALSE(Model::ValueOf("WWMM").anyRun);
    EXPECT_TRUE(Model::ValueOf("W....M").star); // four seats between a woman and a man
    // The second player fills W..M and wins; the first player cannot move.
    const Model::Reply second = Model::ComputerReply("W..M", false);
    EXPECT_EQ(second.boundary, 2);
    EXPECT_TRUE(second.tried);
    EXPECT_EQ(Model::ComputerReply("W..M", true).boundary, -1);
    EXPECT_FALSE(Model::ComputerReply("W..M", true).tried);
}

} // namespace
