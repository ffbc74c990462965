// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which boundaries a mouse can name at all. A press names a boundary by its direction from the
// table's centre, and the table side of the window has only so many pixels, so on a large
// table some boundaries have no pixel in their zone. The README states the figures below.
#include "TableGeometry.h"
#include "WinningLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The table side at scale 1: the client area left of the panel (which starts at x = 600),
// 606 pixels high, at the window's designed size.
constexpr int SideWidth = 600;
constexpr int SideHeight = 606;

// Up to this many seats every boundary from 2 to n - 2 can be clicked, and every boundary the
// winning line asks for up to the next.
constexpr std::int32_t EveryBoundaryUpTo = 1'884;
constexpr std::int32_t EveryLineBoundaryUpTo = 1'885;

using Named = std::vector<bool>;

struct Pixel {
    int x, y;
};

// Every pixel of the table side, or only those on its edge: fewer than a hundredth of them,
// and every boundary they name is named by the whole side too.
std::vector<Pixel> SidePixels(bool edgeOnly) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < SideHeight; ++y) {
        for (int x = 0; x < SideWidth; ++x) {
            const bool onTheEdge = x == 0 || y == 0 || x == SideWidth - 1 || y == SideHeight - 1;
            if (onTheEdge || !edgeOnly) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

// The boundaries that a press on one of the pixels names.
Named NamedBoundaries(std::int32_t n, bool edgeOnly) {
    static const std::vector<Pixel> edge = SidePixels(true);
    static const std::vector<Pixel> whole = SidePixels(false);
    Named named(static_cast<std::size_t>(n), false);
    for (const Pixel& p : edgeOnly ? edge : whole) {
        const std::int32_t b = TableGeometry::BoundaryAtPoint(p.x, p.y, n);
        if (b != TableGeometry::NoBoundary) {
            named[static_cast<std::size_t>(b)] = true;
        }
    }
    return named;
}

// The moves' boundaries, 2 to n - 2, that no pixel names.
std::vector<std::int32_t> Unnamed(const Named& named) {
    std::vector<std::int32_t> unnamed;
    const auto n = static_cast<std::int32_t>(named.size());
    for (std::int32_t b = 2; b <= n - 2; ++b) {
        if (!named[static_cast<std::size_t>(b)]) {
            unnamed.push_back(b);
        }
    }
    return unnamed;
}

TEST(ClickableBoundariesTest, EveryBoundaryUpTo1884Seats) {
    for (std::int32_t n = 3; n <= EveryBoundaryUpTo; ++n) {
        const std::vector<std::int32_t> unnamed = Unnamed(NamedBoundaries(n, true));
        ASSERT_TRUE(unnamed.empty()) << n << " seats: boundary " << unnamed.front();
    }
}

// Straight up, the side reaches 300 pixels from the centre, so the nearest directions beside
// it are atan(1/300) away: a zone narrower than that, from 2 * pi * 300 = 1,885 seats on, can
// fall between them.
TEST(ClickableBoundariesTest, SomeBoundaryCannotBeClickedOn1885Seats) {
    EXPECT_EQ(std::ceil(2.0 * std::acos(-1.0) / std::atan(1.0 / 300.0)), EveryBoundaryUpTo + 1);
    EXPECT_FALSE(Unnamed(NamedBoundaries(EveryBoundaryUpTo + 1, false)).empty());
}

// Beyond, the share that can be clicked falls: the side has about 220,000 directions in all.
TEST(ClickableBoundariesTest, ShareOfLargeTables) {
    struct Row {
        std::int32_t seatCount;
        double least, most; // the share of boundaries 2 to n - 2 that can be clicked
    };
    for (const Row& row : {Row{100'000, 0.90, 0.91}, Row{1'000'000, 0.215, 0.225},
                           Row{10'000'000, 0.0215, 0.0225}}) {
        const std::int32_t n = row.seatCount;
        const Named named = NamedBoundaries(n, false);
        const double share = 1.0 - double(Unnamed(named).size()) / (n - 3);
        EXPECT_GE(share, row.least) << n << " seats";
        EXPECT_LE(share, row.most) << n << " seats";
    }
}

// Just above the opening the nearest direction is atan(1/299) from the right-hand end (the
// side reaches 299 pixels to the right), which on 100,000 seats lies in boundary 53's zone.
TEST(ClickableBoundariesTest, NoneJustAboveTheOpeningOn100000Seats) {
    const Named named = NamedBoundaries(100'000, false);
    const double firstDirection = std::atan(1.0 / 299.0);
    const auto firstNamed = static_cast<std::int32_t>(
        std::floor(firstDirection / (2.0 * std::acos(-1.0) / 100'000) + 0.5));
    EXPECT_EQ(firstNamed, 53);
    for (std::int32_t b = 2; b < firstNamed; ++b) {
        EXPECT_FALSE(named[static_cast<std::size_t>(b)]) << "boundary " << b;
    }
    EXPECT_TRUE(named[static_cast<std::size_t>(firstNamed)]);
}

// The boundaries the line asks for, in a whole game against the computer, that no pixel names:
// tried on the side's edge first, and over the whole side only where the edge misses one.
std::vector<std::int32_t> UnclickableLineBoundaries(std::int32_t n) {
    const std::vector<std::int32_t> asked = WinningLine::Play(n).asked;
    std::vector<std::int32_t> unclickable;
    for (const bool edgeOnly : {true, false}) {
        const Named named = NamedBoundaries(n, edgeOnly);
        unclickable.clear();
        for (const std::int32_t b : asked) {
            if (!named[static_cast<std::size_t>(b)]) {
                unclickable.push_back(b);
            }
        }
        if (unclickable.empty()) {
            break;
        }
    }
    return unclickable;
}

// Up to 1,884 seats every boundary can be clicked (above), so only 1,885 seats are left to try.
TEST(ClickableBoundariesTest, EveryBoundaryTheWinningLineAsksForUpTo1885Seats) {
    static_assert(EveryLineBoundaryUpTo == EveryBoundaryUpTo + 1);
    EXPECT_EQ(UnclickableLineBoundaries(EveryLineBoundaryUpTo), std::vector<std::int32_t>{});
    EXPECT_NE(UnclickableLineBoundaries(EveryLineBoundaryUpTo + 1), std::vector<std::int32_t>{});
}

} // namespace
