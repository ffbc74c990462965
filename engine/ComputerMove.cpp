// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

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
// Within a run a trial is named by the length of its left piece, `left`: the couple goes at
// boundary start + 1 + left and leaves length - 2 - left empty seats above it. Only the
// first three boundaries of a run are ever tried: its first winning trial is always among
// them (FirstWinsBefore below).

namespace {

using SeatCode = TGameEngine::SeatCode;
using PlayerSide = TGameEngine::PlayerSide;
using Left = std::optional<std::int32_t>; // a trial's left piece, or none

// The sign of a value that favours the side.
constexpr int SignFor(PlayerSide side) {
    return side == TGameEngine::FirstPlayer ? -1 : 1;
}

// RunTable::CarriesNumber and NumberSign: a piece beside the computer's couple carries a
// number only when its far end is of the other sex than the computer's person beside it.
// Its ends then read upper .. lower, the human's order, so the number has the human's sign:
// the pieces can only take from the computer. Checked here against ValueOfRun itself.
constexpr bool PiecesOnlyTakeFrom(PlayerSide side) {
    for (const SeatCode end : {TGameEngine::Man, TGameEngine::Woman}) {
        for (std::int32_t length = 1; length <= 2 * RunTable::Period; ++length) {
            for (const RunValue& piece : {ValueOfRun(end, TGameEngine::LowerCode(side), length),
                                          ValueOfRun(TGameEngine::UpperCode(side), end, length)}) {
                if (piece.hasTerm && piece.term.sign != -SignFor(side)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(PiecesOnlyTakeFrom(TGameEngine::FirstPlayer) &&
              PiecesOnlyTakeFrom(TGameEngine::SecondPlayer));

// The first winning trial of a run has a left piece of fewer than FirstWinsBefore seats.
// docs/ENGINE.md proves it ("The computer's first winning trial in a run"), and
// FirstWinInRunTest checks it against ValueOfRun for every run up to 300 seats. The proof
// compares a trial with the one FirstWinsBefore seats lower in its run, and rests on the
// shift fact: a piece longer by FirstWinsBefore seats has, between one sex, still no number
// and the other star (HasStar's half period); between a man and a woman, half the number
// (Exponent), or still none (CarriesNumber) and the other star (MixedStarPhase). Checked
// here against ValueOfRun itself. An empty piece between a man and a woman is left out: it
// would lie at an end of the run that the rule bars.
constexpr std::int32_t FirstWinsBefore = RunTable::SeatsPerHalving;

constexpr bool ShiftFactHolds(SeatCode left, SeatCode right, std::int32_t length) {
    const RunValue shorter = ValueOfRun(left, right, length);
    const RunValue longer = ValueOfRun(left, right, length + FirstWinsBefore);
    if (shorter.hasTerm || longer.hasTerm) {
        return shorter.hasTerm && longer.hasTerm && !longer.star &&
               longer.term.exponent == shorter.term.exponent + 1;
    }
    return longer.star != shorter.star;
}

constexpr bool ShiftFactHoldsForEveryPiece() {
    for (const SeatCode left : {TGameEngine::Man, TGameEngine::Woman}) {
        for (const SeatCode right : {TGameEngine::Man, TGameEngine::Woman}) {
            for (std::int32_t length = left == right ? 0 : 1; length <= 2 * RunTable::Period;
                 ++length) {
                if (!ShiftFactHolds(left, right, length)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(ShiftFactHoldsForEveryPiece());

// What all the trials of one reply share.
struct Reply {
    const ExactValue& position; // the value before the computer's couple
    bool star;                  // and its star
    SeatCode lower;             // what the computer seats at b - 1
    SeatCode upper;             // and at b
    int winningSign;            // the sign of a value won for the computer
    bool mayWin;                // false when a trial fills the table: that is never a win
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

    // The trial with `left` empty seats below the couple.
    Trial At(std::int32_t left) const {
        Trial trial;
        trial.star = reply_.star;
        trial.Add(whole_, -1);
        const std::int32_t right = kind_.length - 2 - left;
        if (left > 0) {
            trial.Add(ValueOfRun(kind_.left, reply_.lower, left), 1);
        }
        if (right > 0) {
            trial.Add(ValueOfRun(reply_.upper, kind_.right, right), 1);
        }
        return trial;
    }

    // Whether the human, to move after the trial, has lost by its value: a number of the
    // computer's sign wins with or without a star, zero only without one.
    bool WinsAt(std::int32_t left) const {
        const Trial trial = At(left);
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
    bool leftEnd = false;  // left = 0
    bool rightEnd = false; // left = length - 2

    Left First() const {
        return leftEnd ? Left{0} : length >= 4 ? Left{1} : rightEnd ? Left{length - 2} : Left{};
    }
    Left Last() const {
        return rightEnd      ? Left{length - 2}
               : length >= 4 ? Left{length - 3}
               : leftEnd     ? Left{0}
                             : Left{};
    }
    bool Allows(std::int32_t left) const {
        return left == 0 ? leftEnd : left == length - 2 ? rightEnd : true;
    }
};

// The first winning trial of a run, as the length of its left piece. The rest of the
// position settles most runs by its sign alone (PiecesOnlyTakeFrom); otherwise the legal
// ones of the first FirstWinsBefore boundaries of the run are tried in order.
Left FirstWinIn(const Reply& reply, const RunKind& kind, const RunMoves& moves) {
    if (!moves.First()) {
        return std::nullopt;
    }
    const RunTrials trials(reply, kind);
    if (trials.Hopeless()) {
        return std::nullopt;
    }
    const std::int32_t last = std::min(FirstWinsBefore - 1, kind.length - 2);
    for (std::int32_t left = 0; left <= last; ++left) {
        if (moves.Allows(left) && trials.WinsAt(left)) {
            return left;
        }
    }
    return std::nullopt;
}

// A trial named by the run it lands in, the first seat of that run and its left piece.
struct Place {
    const RunKind* kind;
    std::int32_t runStart;
    std::int32_t left;

    std::int32_t Boundary() const { return runStart + 1 + left; }
};

// The position's runs by kind, and the computer's side, for which the rule is read.
struct Runs {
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
std::optional<Place> FirstWin(const Runs& runs, const Reply& reply) {
    if (!reply.mayWin) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < runs.kinds.Count(); ++i) {
        const RunKind& kind = runs.kinds[i];
        if (const Left left = FirstWinIn(reply, kind, runs.MovesIn(kind))) {
            return Place{&kind, kind.first, *left};
        }
    }
    return std::nullopt;
}

std::optional<Place> FirstLegal(const Runs& runs) {
    for (std::size_t i = 0; i < runs.kinds.Count(); ++i) {
        const RunKind& kind = runs.kinds[i];
        if (const Left left = runs.MovesIn(kind).First()) {
            return Place{&kind, kind.first, *left};
        }
    }
    return std::nullopt;
}

// A kind's last run may lie beyond the first runs of later kinds, so every kind is read.
std::optional<Place> LastLegal(const Runs& runs) {
    std::optional<Place> last;
    for (std::size_t i = 0; i < runs.kinds.Count(); ++i) {
        const RunKind& kind = runs.kinds[i];
        const Left left = runs.MovesIn(kind).Last();
        if (left && (!last || kind.last + 1 + *left > last->Boundary())) {
            last = Place{&kind, kind.last, *left};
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
    // With two empty seats a trial fills the table: it is then the only legal boundary, and
    // is taken as the first legal one.
    const Reply reply{trialValue_,     positionStar,  LowerCode(side),
                      UpperCode(side), SignFor(side), empty > 2};
    const Runs runs{*this, seatCount, side, *runKinds_};

    const std::optional<Place> win = FirstWin(runs, reply);
    const std::optional<Place> firstLegal = win ? win : FirstLegal(runs);
    if (!firstLegal) {
        return NoBoundary;
    }
    // Kept for the interface, which promises the value and star of the trial the answer
    // shows: the winning one, else the one at the last legal boundary, the last trial that a
    // search over every boundary would make. The window evaluates afresh after seating the
    // couple, so the game itself never reads them. Rounded once from the exact value.
    const Place shown = win ? *win : *LastLegal(runs);
    const Trial trial = RunTrials(reply, *shown.kind).At(shown.left);
    for (std::size_t t = 0; t < trial.termCount; ++t) {
        exactSum_.Add(trial.terms[t]);
    }
    exactSum_.Finish(trialValue_);
    value = trialValue_.ToDouble();
    star = trial.star;
    return firstLegal->Boundary();
}
