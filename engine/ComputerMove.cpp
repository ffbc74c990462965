// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplyFacts.h"
#include "RunKinds.h"
#include "RunValue.h"
#include "TGameEngine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The computer's reply in small steps. SumRuns walks the seats once and counts the runs by
// kind; everything after that works on the kinds. A couple lands inside one run and splits
// it in two, so a trial changes only that run's part of the position value, and is read
// against the rest, which stays fixed for all the trials in the run. Runs of one kind give
// the same trials, so each kind is searched once, at its first run.
//
// Within a run a trial is named by the length of its left piece, `leftPiece`: the couple goes
// at boundary start + 1 + leftPiece and leaves length - 2 - leftPiece empty seats above it.
// Only the first three boundaries of a run are ever tried: its first winning trial is always
// among them (ReplyFacts::FirstWinsBefore).

namespace {

using SeatCode = TGameEngine::SeatCode;
using PlayerSide = TGameEngine::PlayerSide;
using GameTypes::SignFor;
using ReplyFacts::FirstWinsBefore;
using LeftPiece = std::optional<std::int32_t>; // a trial, by its left piece, or none

// The facts of ReplyFacts.h for every piece of up to two periods, checked here when the
// reply compiles; RunValueProofTest proves them at every length.
constexpr bool ReplyFactsHoldForShortPieces() {
    for (const SeatCode left : {TGameEngine::Man, TGameEngine::Woman}) {
        for (const SeatCode right : {TGameEngine::Man, TGameEngine::Woman}) {
            for (std::int32_t length = 0; length <= 2 * RunTable::Period; ++length) {
                // Each side once, T1 for the pieces that end in `right`.
                const PlayerSide side =
                    left == TGameEngine::Man ? TGameEngine::FirstPlayer : TGameEngine::SecondPlayer;
                if (!ReplyFacts::PiecesOnlyTakeFrom(side, right, length) ||
                    !ReplyFacts::ExponentsRiseInThrees(left, right, length) ||
                    !ReplyFacts::NoStarBesideANumber(left, right, length) ||
                    !ReplyFacts::ShiftFactHolds(left, right, length)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(ReplyFactsHoldForShortPieces());

// What all the trials of one reply share.
struct Reply {
    const ExactValue& position; // the value before the computer's couple
    bool star;                  // and its star
    SeatCode lower;             // what the computer seats at b - 1
    SeatCode upper;             // and at b
    int winningSign;            // the sign of a value won for the computer
    bool mayWin;                // false when a trial fills the table (see ChooseComputerMove)
};

// A trial as a change to the position: the run it lands in goes, its two pieces come.
struct Trial {
    std::array<DyadicTerm, 3> terms{};
    std::size_t termCount = 0;
    bool star = false;

    void Add(const RunValue& run, int sign) {
        if (run.hasTerm) {
            terms[termCount++] = {run.term.exponent, sign * run.term.sign};
        }
        star = star != run.star;
    }
};

// The trials in one run of a kind. All of them remove the same run, so the rest of the
// position is the same for all, and its sign is read once. The pieces can only take from the
// computer (PiecesOnlyTakeFrom), so a trial is read against the rest without an exact sum
// wherever the rest alone decides.
class RunTrials {
public:
    RunTrials(const Reply& reply, const RunKind& kind)
        : reply_(reply), kind_(kind), whole_(ValueOfRun(kind.left, kind.right, kind.length)) {
        const DyadicTerm without[] = {{whole_.term.exponent, -whole_.term.sign}};
        restSign_ = whole_.hasTerm ? reply.position.SignWith(without) : reply.position.Sign();
    }

    // When the rest already reads for the human, no trial in this run can win.
    bool Hopeless() const { return restSign_ == -reply_.winningSign; }

    // The trial with leftPiece empty seats below the couple.
    Trial At(std::int32_t leftPiece) const {
        Trial trial;
        trial.star = reply_.star;
        trial.Add(whole_, -1);
        const std::int32_t rightPiece = kind_.length - 2 - leftPiece;
        if (leftPiece > 0) {
            trial.Add(ValueOfRun(kind_.left, reply_.lower, leftPiece), 1);
        }
        if (rightPiece > 0) {
            trial.Add(ValueOfRun(reply_.upper, kind_.right, rightPiece), 1);
        }
        return trial;
    }

    // Whether the human, to move after the trial, has lost by its value: a number of the
    // computer's sign wins with or without a star, zero only without one.
    bool WinsAt(std::int32_t leftPiece) const {
        const Trial trial = At(leftPiece);
        const int sign = SignOf(trial);
        return sign == reply_.winningSign || (sign == 0 && !trial.star);
    }

private:
    // Pieces without a number leave the rest's sign; pieces that take something from a rest
    // of zero leave the human's sign (PiecesOnlyTakeFrom).
    int SignOf(const Trial& trial) const {
        if (trial.termCount == (whole_.hasTerm ? 1u : 0u)) {
            return restSign_;
        }
        return restSign_ == reply_.winningSign
                   ? reply_.position.SignWith({trial.terms.data(), trial.termCount})
                   : -reply_.winningSign;
    }

    const Reply& reply_;
    const RunKind& kind_;
    RunValue whole_;
    int restSign_ = 0;
};

// The legal boundaries of a run. Inside it both outer neighbours are empty, which the rule
// always allows; only the two boundaries at its ends need the rule. Those read no seat
// beyond the run's two ends, so every run of a kind answers alike.
struct RunMoves {
    std::int32_t length = 0;
    bool leftEnd = false;  // leftPiece = 0
    bool rightEnd = false; // leftPiece = length - 2

    LeftPiece First() const {
        return leftEnd       ? LeftPiece{0}
               : length >= 4 ? LeftPiece{1}
               : rightEnd    ? LeftPiece{length - 2}
                             : LeftPiece{};
    }
    LeftPiece Last() const {
        return rightEnd      ? LeftPiece{length - 2}
               : length >= 4 ? LeftPiece{length - 3}
               : leftEnd     ? LeftPiece{0}
                             : LeftPiece{};
    }
    bool Allows(std::int32_t leftPiece) const {
        return leftPiece == 0 ? leftEnd : leftPiece == length - 2 ? rightEnd : true;
    }
};

// The first winning trial of a run, as the length of its left piece. The rest of the
// position settles most runs by its sign alone (PiecesOnlyTakeFrom); otherwise the legal
// ones of the first FirstWinsBefore boundaries of the run are tried in order.
LeftPiece FirstWinIn(const Reply& reply, const RunKind& kind, const RunMoves& moves) {
    if (!moves.First()) {
        return std::nullopt;
    }
    const RunTrials trials(reply, kind);
    if (trials.Hopeless()) {
        return std::nullopt;
    }
    const std::int32_t last = std::min(FirstWinsBefore - 1, kind.length - 2);
    for (std::int32_t leftPiece = 0; leftPiece <= last; ++leftPiece) {
        if (moves.Allows(leftPiece) && trials.WinsAt(leftPiece)) {
            return leftPiece;
        }
    }
    return std::nullopt;
}

// A trial named by the run it lands in, the first seat of that run and its left piece.
struct Place {
    const RunKind* kind;
    std::int32_t runStart;
    std::int32_t leftPiece;

    std::int32_t Boundary() const { return runStart + 1 + leftPiece; }
};

// What the search reads: the position's runs by kind, and the rule of placement, asked of
// the engine for the computer's side at the ends of each kind's first run.
struct KindSearch {
    const TGameEngine& engine;
    std::int32_t seatCount;
    PlayerSide side;
    const RunKinds& kinds;

    // The rule at the two ends of the kind's runs.
    RunMoves MovesIn(const RunKind& kind) const {
        RunMoves moves{kind.length};
        if (kind.length >= 2) {
            moves.leftEnd = engine.CanSeatCouple(seatCount, kind.first + 1, side);
            moves.rightEnd = engine.CanSeatCouple(seatCount, kind.first + kind.length - 1, side);
        }
        return moves;
    }
};

// The kinds come in the order of their first runs, and a kind's first run holds its first
// winning or legal boundary: the first kind that has one holds the position's first one.
std::optional<Place> FirstWin(const KindSearch& search, const Reply& reply) {
    if (!reply.mayWin) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < search.kinds.Count(); ++i) {
        const RunKind& kind = search.kinds[i];
        if (const LeftPiece leftPiece = FirstWinIn(reply, kind, search.MovesIn(kind))) {
            return Place{&kind, kind.first, *leftPiece};
        }
    }
    return std::nullopt;
}

std::optional<Place> FirstLegal(const KindSearch& search) {
    for (std::size_t i = 0; i < search.kinds.Count(); ++i) {
        const RunKind& kind = search.kinds[i];
        if (const LeftPiece leftPiece = search.MovesIn(kind).First()) {
            return Place{&kind, kind.first, *leftPiece};
        }
    }
    return std::nullopt;
}

// A kind's last run may lie beyond the first runs of later kinds, so every kind is read.
std::optional<Place> LastLegal(const KindSearch& search) {
    std::optional<Place> last;
    for (std::size_t i = 0; i < search.kinds.Count(); ++i) {
        const RunKind& kind = search.kinds[i];
        const LeftPiece leftPiece = search.MovesIn(kind).Last();
        if (leftPiece && (!last || kind.last + 1 + *leftPiece > last->Boundary())) {
            last = Place{&kind, kind.last, *leftPiece};
        }
    }
    return last;
}

} // namespace

std::int32_t TGameEngine::ChooseComputerMove(std::int32_t seatCount, double& value, bool& star) {
    bool positionStar = false;
    const std::int64_t empty = SumRuns(seatCount, positionStar);
    exactSum_.Finish(trialValue_);
    const PlayerSide side = ComputerSide();
    // With two empty seats a trial fills the table. It wins, since the human then has no move,
    // but it is also the only legal boundary: the search for a win is skipped and it is taken
    // as the first legal one.
    const Reply reply{trialValue_,     positionStar,  LowerCode(side),
                      UpperCode(side), SignFor(side), empty > 2};
    const KindSearch search{*this, seatCount, side, runKinds_};

    const std::optional<Place> win = FirstWin(search, reply);
    const std::optional<Place> firstLegal = win ? win : FirstLegal(search);
    if (!firstLegal) {
        return NoBoundary;
    }
    // Kept for the interface, which promises the value and star of the trial the answer
    // shows: the winning one, else the one at the last legal boundary, the last trial that a
    // search over every boundary would make. The window evaluates afresh after seating the
    // couple, so the game itself never reads them. Rounded once from the exact value.
    const Place shown = win ? *win : *LastLegal(search);
    const Trial trial = RunTrials(reply, *shown.kind).At(shown.leftPiece);
    for (std::size_t t = 0; t < trial.termCount; ++t) {
        exactSum_.Add(trial.terms[t]);
    }
    exactSum_.Finish(trialValue_);
    value = trialValue_.ToDouble();
    star = trial.star;
    return firstLegal->Boundary();
}
