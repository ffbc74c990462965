// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's reply tries no more than the first three boundaries of a run: the left end,
// left 1 and left 2 (ComputerMove.cpp; the argument is in docs/ENGINE.md). Here every trial of
// a run is tried, against every rest of the position that can change a verdict, and the first
// winning one must be among those three. The values come from ValueOfRun and the legal
// boundaries from CanSeatCouple; the arithmetic is the tests' own.

#include "ExactBinary.h"
#include "RunValue.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using G = TGameEngine;

constexpr std::int32_t LongestRun = 300;

// One legal trial in the run: what its two pieces add, in the computer's favour, exactly, and
// their stars.
struct PieceSum {
    std::int32_t left;
    Model::ExactBinary gain{};
    bool star = false;
};

void AddPiece(PieceSum& trial, const RunValue& piece, int computerSign) {
    if (piece.hasTerm) {
        trial.gain +=
            Model::ExactBinary::PowerOfTwo(-piece.term.exponent, piece.term.sign * computerSign);
    }
    trial.star = trial.star != piece.star;
}

bool GainsMore(const PieceSum* a, const PieceSum* b) {
    return a->gain > b->gain;
}
bool GainsAlike(const PieceSum* a, const PieceSum* b) {
    return a->gain == b->gain;
}

// A run of `length` seats between `leftEnd` and `rightEnd`, in a table of its own (W, the
// left end, the run, the right end, M), so that CanSeatCouple reads its ends as in a game.
class RunOnTable {
public:
    RunOnTable(std::int32_t length, G::SeatCode leftEnd, G::SeatCode rightEnd)
        : length_(length), seatCount_(length + 4) {
        engine_.StartGame(seatCount_, 0);
        engine_.SeatOpeningCouple(seatCount_);
        engine_.Seats[1] = leftEnd;
        engine_.Seats[static_cast<std::size_t>(length + 2)] = rightEnd;
    }

    // Every legal trial, left piece upward, with the pieces it leaves.
    std::vector<PieceSum> LegalTrials(G::PlayerSide side) const {
        const G::SeatCode leftEnd = engine_.Seats[1];
        const G::SeatCode rightEnd = engine_.Seats[static_cast<std::size_t>(length_ + 2)];
        const int computerSign = side == G::FirstPlayer ? -1 : 1;
        std::vector<PieceSum> trials;
        for (std::int32_t left = 0; left <= length_ - 2; ++left) {
            if (!engine_.CanSeatCouple(seatCount_, 3 + left, side)) {
                continue;
            }
            PieceSum trial{left};
            AddPiece(trial, ValueOfRun(leftEnd, G::LowerCode(side), left), computerSign);
            AddPiece(trial, ValueOfRun(G::UpperCode(side), rightEnd, length_ - 2 - left),
                     computerSign);
            trials.push_back(trial);
        }
        return trials;
    }

private:
    std::int32_t length_;
    std::int32_t seatCount_;
    G engine_;
};

// Where the first winning trial of a run was, over all the cases.
struct Tally {
    std::map<std::int32_t, int> atLeft; // lefts 0 .. 2
    int elsewhere = 0;
    int none = 0;
    int cases = 0;
};

// A trial wins when the value it leaves, the rest plus its gain, is the computer's, or zero
// without a star. The rest only matters by where it falls among the values -gain that
// make some trial zero: the rest is written as a rank among the sorted distinct values, even
// ranks 2k + 2 at the k-th of them, odd ranks strictly between (or below and above all).
void TallyRun(const std::vector<PieceSum>& trials, Tally& tally, const std::string& what) {
    std::vector<const PieceSum*> zeros;
    for (const PieceSum& trial : trials) {
        zeros.push_back(&trial);
    }
    std::sort(zeros.begin(), zeros.end(), GainsMore);
    zeros.erase(std::unique(zeros.begin(), zeros.end(), GainsAlike), zeros.end());
    // The rank of the rest that makes each trial exactly zero: rest = -gain, in increasing
    // order of the rest, so decreasing order of the gain.
    std::vector<int> zeroRank;
    for (const PieceSum& trial : trials) {
        const auto k = std::lower_bound(zeros.begin(), zeros.end(), &trial, GainsMore);
        zeroRank.push_back(2 * static_cast<int>(k - zeros.begin()) + 2);
    }
    const int highestRank = 2 * static_cast<int>(zeros.size()) + 1;
    for (int rest = 1; rest <= highestRank; ++rest) {
        for (const bool restStar : {false, true}) {
            ++tally.cases;
            std::size_t first = 0;
            for (; first < trials.size(); ++first) {
                const int sign = rest - zeroRank[first];
                if (sign > 0 || (sign == 0 && restStar == trials[first].star)) {
                    break;
                }
            }
            if (first == trials.size()) {
                ++tally.none;
                continue;
            }
            const std::int32_t left = trials[first].left;
            if (left <= 2) {
                ++tally.atLeft[left];
            } else {
                if (++tally.elsewhere <= 10) {
                    ADD_FAILURE() << what << ", rest of rank " << rest << " of " << highestRank
                                  << (restStar ? " with" : " without")
                                  << " a star: first wins at left " << left;
                }
            }
        }
    }
}

TEST(FirstWinInRunTest, IsAmongTheFirstThreeBoundariesOfTheRun) {
    Tally tally;
    for (std::int32_t length = 2; length <= LongestRun; ++length) {
        for (const G::SeatCode leftEnd : {G::Man, G::Woman}) {
            for (const G::SeatCode rightEnd : {G::Man, G::Woman}) {
                const RunOnTable run(length, leftEnd, rightEnd);
                for (const G::PlayerSide side : {G::FirstPlayer, G::SecondPlayer}) {
                    const std::string what =
                        std::to_string(length) + " seats, " + (leftEnd == G::Man ? "M" : "W") +
                        ".." + (rightEnd == G::Man ? "M" : "W") +
                        (side == G::FirstPlayer ? ", computer first" : ", computer second");
                    TallyRun(run.LegalTrials(side), tally, what);
                }
            }
        }
    }
    EXPECT_EQ(tally.elsewhere, 0);
    // The cases reached every place where a first win can be: none of the three is idle.
    for (std::int32_t left = 0; left <= 2; ++left) {
        EXPECT_GT(tally.atLeft[left], 0) << "first wins at left " << left;
    }
    EXPECT_GT(tally.none, 0);
    RecordProperty("cases", tally.cases);
}

} // namespace
