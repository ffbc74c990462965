// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableGeometry.h"
#include "TableZones.h"

#include <gtest/gtest.h>

#include <random>

using TableGeometry::BoundaryAtPoint;
using TableGeometry::LinePoint;
using TableGeometry::TPoint;
using TableZones::BoundaryBySearch;
using TableZones::CentreX;
using TableZones::CentreY;

// Points of the 22-seat table worked out by hand; they tell truncation toward zero apart from
// rounding to nearest and from rounding down.
TEST(LinePoint, TwentyTwoSeats) {
    struct Row {
        int k;
        TPoint inner, outer;
    };
    const Row rows[] = {
        {0, {530, 300}, {580, 300}},  {1, {520, 236}, {568, 222}},  {5, {332, 73}, {339, 23}},
        {6, {268, 73}, {261, 23}},    {11, {70, 300}, {20, 300}},   {16, {268, 527}, {261, 577}},
        {21, {520, 364}, {568, 378}}, {-1, {520, 364}, {568, 378}}, {22, {530, 300}, {580, 300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.k);
        EXPECT_EQ(LinePoint(row.k, TableZones::InnerRadius, 22), row.inner);
        EXPECT_EQ(LinePoint(row.k, TableZones::OuterRadius, 22), row.outer);
    }
}

TEST(BoundaryAtPoint, NamedPoints) {
    struct Row {
        int x, y, n, boundary;
    } const rows[] = {
        {0, 0, 22, 8},                   // far outside the table, direction 3*pi/4
        {CentreX + 100, CentreY, 22, 0}, // straight to the right of the centre
        {580, 305, 22, -1},              // just below the right-hand end: the search does not wrap
        {CentreX, CentreY, 22, -1},      // the centre has no direction
        {CentreX, CentreY - 200, 4, 1},  // straight up on four seats
        {CentreX - 200, CentreY, 4, 2},  // straight left
        {CentreX, CentreY + 200, 4, 3},  // straight down
        {568, 222, 22, 1},               // on line 1 itself
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y << " n=" << row.n);
        EXPECT_EQ(BoundaryAtPoint(row.x, row.y, row.n), row.boundary);
    }
}

TEST(BoundaryAtPoint, AgreesWithTheLinearSearchEverywhere) {
    for (int n : {3, 4, 5, 7, 22, 100, 997}) {
        for (int y = -40; y <= 640; y += 3)
            for (int x = -40; x <= 640; x += 3)
                ASSERT_EQ(BoundaryAtPoint(x, y, n), BoundaryBySearch(x, y, n))
                    << x << "," << y << " n=" << n;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-2000, 2600);
    std::uniform_int_distribution<int> seats(3, 5000);
    for (int i = 0; i < 20000; ++i) {
        const int x = coordinate(random), y = coordinate(random), n = seats(random);
        ASSERT_EQ(BoundaryAtPoint(x, y, n), BoundaryBySearch(x, y, n))
            << x << "," << y << " n=" << n;
    }
}

TEST(BoundaryAtPoint, AlwaysABoundaryInRangeOrNoneForHugeTables) {
    for (int n : {1000000, 2147483647}) {
        EXPECT_EQ(BoundaryAtPoint(CentreX + 100, CentreY, n), 0);
        const int b = BoundaryAtPoint(0, 0, n);
        EXPECT_NEAR(double(b), 3.0 / 8.0 * n, 1.0); // direction 3*pi/4
        EXPECT_EQ(BoundaryAtPoint(CentreX, CentreY, n), -1);
    }
}

// The boxes the circles are drawn in, as the table's design gives them.
TEST(TableBoxes, OuterAndInnerCircle) {
    EXPECT_EQ(TableGeometry::OuterBox, (TableGeometry::TBox{20, 20, 580, 580}));
    EXPECT_EQ(TableGeometry::InnerBox, (TableGeometry::TBox{70, 70, 530, 530}));
}

// A seat's arc on the outer circle is 2*pi*280/n pixels: 1.0004 on 1,759 seats, 0.9996 on
// 1,760.
TEST(SeatsNarrowerThanAPixel, FromSeventeenHundredSixtySeatsOn) {
    EXPECT_FALSE(TableGeometry::SeatsNarrowerThanAPixel(22));
    EXPECT_FALSE(TableGeometry::SeatsNarrowerThanAPixel(1759));
    EXPECT_TRUE(TableGeometry::SeatsNarrowerThanAPixel(1760));
    EXPECT_TRUE(TableGeometry::SeatsNarrowerThanAPixel(2147483647));
}
