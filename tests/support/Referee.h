// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second, deliberately plain account of the rules and of the position value, written apart
// from the engine so that the fuzz targets and the soak test can hold the game against it.
// Values are kept exactly, as whole multiples of 2^-Scale.

#include "RunShare.h"
#include "SeatText.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Referee {

using TestRules::Empty;
using TestRules::Man;
using TestRules::Woman;
using Table = std::vector<int>;

// On fewer than MaxSeats + 1 seats no run is longer than 3 * Scale seats, so every term is a
// whole number of units, and every sum spans few enough bits to be exact in a double.
constexpr int Scale = 52;
constexpr int MaxSeats = 149;

struct Value {
    std::int64_t units = 0; // the sum of the numbers, in units of 2^-Scale
    bool star = false;      // an odd number of star runs
    bool anyEmpty = false;  // at least one run
    double AsDouble() const { return std::ldexp(static_cast<double>(units), -Scale); }
};

// What a side puts into the lower seat (b - 1) and the upper seat (b) of its couple: the first
// player a man then a woman, the second player a woman then a man.
inline int LowerCode(bool firstPlayer) {
    return firstPlayer ? Man : Woman;
}
inline int UpperCode(bool firstPlayer) {
    return firstPlayer ? Woman : Man;
}

inline bool Clashes(int neighbour, int member) {
    return neighbour != Empty && neighbour != member;
}

inline bool Legal(const Table& t, long long b, bool firstPlayer) {
    const long long n = static_cast<long long>(t.size());
    if (b < 2 || b > n - 2) {
        return false;
    }
    if (t[b - 1] != Empty || t[b] != Empty) {
        return false;
    }
    return !Clashes(t[b - 2], LowerCode(firstPlayer)) && !Clashes(t[b + 1], UpperCode(firstPlayer));
}

inline int FirstLegal(const Table& t, bool firstPlayer) {
    const int n = static_cast<int>(t.size());
    for (int b = 2; b <= n - 2; ++b) {
        if (Legal(t, b, firstPlayer)) {
            return b;
        }
    }
    return -1;
}

inline void Place(Table& t, int b, bool firstPlayer) {
    t[b - 1] = LowerCode(firstPlayer);
    t[b] = UpperCode(firstPlayer);
}

inline Table Opened(int n) {
    Table t(static_cast<std::size_t>(n), Empty);
    t[0] = Woman;
    t[n - 1] = Man;
    return t;
}

// The value of a table whose two end seats are occupied (after the opening): the sum of the
// shares of its runs.
inline Value Evaluate(const Table& t) {
    Value v;
    const int n = static_cast<int>(t.size());
    int s = 1;
    while (s < n) {
        if (t[s] != Empty) {
            ++s;
            continue;
        }
        int e = s;
        while (t[e] == Empty) {
            ++e;
        }
        const int length = e - s;
        const int lower = t[s - 1];
        const int upper = t[e];
        const TestRules::RunShare share = TestRules::ShareOfRun(lower, upper, length);
        v.star = v.star != share.star;
        if (share.sign != 0) {
            v.units += share.sign * (std::int64_t{1} << (Scale - share.exponent));
        }
        v.anyEmpty = true;
        s = e;
    }
    return v;
}

// Whether a position, with the other side to move, reads as won for the side that just moved.
inline bool WonFor(const Value& v, bool firstPlayer) {
    if (!v.anyEmpty) {
        return false;
    }
    if (v.units == 0) {
        return !v.star;
    }
    return firstPlayer ? v.units < 0 : v.units > 0;
}

// The computer's boundary: the first after which the position reads as won for it, else the
// first it may take at all, else -1.
inline int ComputerChoice(const Table& t, bool computerFirstPlayer) {
    const int n = static_cast<int>(t.size());
    for (int b = 2; b <= n - 2; ++b) {
        if (!Legal(t, b, computerFirstPlayer)) {
            continue;
        }
        Table trial = t;
        Place(trial, b, computerFirstPlayer);
        if (WonFor(Evaluate(trial), computerFirstPlayer)) {
            return b;
        }
    }
    return FirstLegal(t, computerFirstPlayer);
}

} // namespace Referee
