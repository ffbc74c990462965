// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table: a white disc with an outer and an inner circle, the seat lines between them,
// and each couple as two coloured ring sectors.
#include "TableColours.h"
#include "UTevalune.h"

#include <algorithm>

namespace {

using TableGeometry::InnerBox;
using TableGeometry::OuterBox;
using TableGeometry::TPoint;
using namespace TableColours;

TColor SeatColour(TGameEngine::SeatCode c) {
    return c == TGameEngine::Man ? ManColour : WomanColour;
}

struct SeatLine {
    TPoint inner, outer;
    friend bool operator==(const SeatLine&, const SeatLine&) = default;
};

SeatLine SeatLineAt(std::int64_t k, std::int32_t n) {
    return {TForm1::LinePoint(k, TableGeometry::InnerRadius, n),
            TForm1::LinePoint(k, TableGeometry::OuterRadius, n)};
}

// The last line of the quarter turn that holds line k. Within a quarter turn the cosine and
// the sine are monotone, so a line equal to one further on equals every line between.
std::int64_t LastLineOfQuarter(std::int64_t k, std::int32_t n) {
    const std::int64_t quarter = 4 * k / n;
    return ((quarter + 1) * n + 3) / 4 - 1;
}

// The first line after k that differs from line k, found by doubling steps and then halving
// them, so that a table of millions of seats costs a few thousand point computations.
std::int64_t NextDifferentLine(std::int64_t k, const SeatLine& line, std::int32_t n) {
    const std::int64_t last = LastLineOfQuarter(k, n);
    std::int64_t same = k; // known equal to line
    std::int64_t step = 1;
    while (same + step <= last && SeatLineAt(same + step, n) == line) {
        same += step;
        step *= 2;
    }
    std::int64_t differs = std::min(same + step, last + 1); // differs, or ends the quarter
    while (differs - same > 1) {
        const std::int64_t mid = same + (differs - same) / 2;
        if (SeatLineAt(mid, n) == line) {
            same = mid;
        } else {
            differs = mid;
        }
    }
    return same + 1;
}

} // namespace

TPoint TForm1::LinePoint(std::int64_t k, double r, std::int32_t n) {
    return TableGeometry::LinePoint(k, r, n);
}

void TForm1::DrawTable() {
    Canvas->Brush.Color = TableColour;
    Canvas->Ellipse(OuterBox.left, OuterBox.top, OuterBox.right, OuterBox.bottom);
    Canvas->Ellipse(InnerBox.left, InnerBox.top, InnerBox.right, InnerBox.bottom);
    // Line 0, from the inner to the outer circle.
    Canvas->MoveTo(InnerBox.right, TableGeometry::CentreY);
    Canvas->LineTo(OuterBox.right, TableGeometry::CentreY);
}

void TForm1::DrawSeatLines(std::int32_t n) {
    // Lines closer together than a pixel cover the whole ring, but drawn one by one their
    // pixels step past each other and leave white gaps; the canvas paints what they cover.
    if (TableGeometry::SeatsNarrowerThanAPixel(n)) {
        Canvas->PenRing(OuterBox.left, OuterBox.top, OuterBox.right, OuterBox.bottom, InnerBox.left,
                        InnerBox.top, InnerBox.right, InnerBox.bottom);
    }
    // Lines 0 .. n-1 in order; a line whose pixels are those of the line drawn just before
    // is not drawn again, which changes nothing on the table.
    bool drawnAny = false;
    SeatLine previous;
    for (std::int64_t k = 0; k < n;) {
        const SeatLine line = SeatLineAt(k, n);
        if (!drawnAny || !(line == previous)) {
            Canvas->MoveTo(line.inner.x, line.inner.y);
            Canvas->LineTo(line.outer.x, line.outer.y);
            previous = line;
            drawnAny = true;
        }
        k = NextDifferentLine(k, line, n);
    }
}

void TForm1::PaintCouple(std::int32_t n, std::int32_t b, SeatCode c) {
    const TPoint A = LinePoint(std::int64_t(b) - 1, TableGeometry::OuterRadius, n);
    const TPoint B = LinePoint(b, TableGeometry::OuterRadius, n);
    const TPoint C = LinePoint(std::int64_t(b) + 1, TableGeometry::OuterRadius, n);
    Canvas->Brush.Color = SeatColour(c);
    // On a table whose seats are narrower than a pixel each seat still shows, as a line on
    // its own side of the boundary.
    Canvas->Pie(OuterBox.left, OuterBox.top, OuterBox.right, OuterBox.bottom, A.x, A.y, B.x, B.y,
                TThinSector::BesideSecondRay);
    Canvas->Brush.Color = SeatColour(OtherSex(c));
    Canvas->Pie(OuterBox.left, OuterBox.top, OuterBox.right, OuterBox.bottom, B.x, B.y, C.x, C.y,
                TThinSector::BesideFirstRay);
    Canvas->Brush.Color = TableColour;
    Canvas->Ellipse(InnerBox.left, InnerBox.top, InnerBox.right, InnerBox.bottom);
}
