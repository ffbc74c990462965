// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LeftClass.h"
#include "RunKinds.h"
#include "RunValue.h"
#include "TGameEngine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

// The computer's reply in small steps. SumRuns walks the seats once and counts the runs by
// kind; everything after that works on the kinds. A couple lands inside one run and splits
// it in two, so a trial changes only that run's part of the position value, and is read
// against the rest, which stays fixed for all the trials in the run. Runs of one kind give
// the same trials, so each kind is searched once, at its first run.
//
// Within a run a trial is named by the length of its left piece, `left`: the couple goes at
// boundary start + 1 + left and leaves length - 2 - left empty seats above it.

namespace {

using SeatCode = TGameEngine::SeatCode;
using Left = std::optional<std::int32_t>; // a trial's left piece, or none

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
// position is the same for all, and its sign is read once. A piece with a number is closed
// by the computer's two people in the human's order (upper .. lower), so its number always
// has the human's sign: the pieces can only take from the computer's side. A trial is then
// read against the rest without an exact sum wherever the rest alone decides.
class RunTrials {
public:
    RunTrials(const Reply& reply, const RunKind& kind)
        : reply_(reply), kind_(kind), whole_(ValueOfRun(kind.left, kind.right, kind.length)) {
        const DyadicTerm without[] = {{whole_.term.exponent, -whole_.term.sign}};
        restSign_ = whole_.hasTerm ? reply.position.SignWith(without) : reply.position.Sign();
    }

    const RunKind& Kind() const { return kind_; }

    // When the rest already reads for the human, no trial in this run can win.
    bool Hopeless() const { return restSign_ == -reply_.winningSign; }

    // The trial with `left` empty seats below the couple.
    Trial At(std::int32_t left) const {
        Trial trial;
        trial.star = reply_.star;
        trial.Add(whole_, -1);
        for (const RunValue& piece : Pieces(left)) {
            trial.Add(piece, 1);
        }
        return trial;
    }

    // The sign of the value the trial leaves.
    int SignAt(std::int32_t left) const {
        const Trial trial = At(left);
        if (trial.termCount == (whole_.hasTerm ? 1u : 0u)) {
            return restSign_;
        }
        return restSign_ == reply_.winningSign
                   ? reply_.position.SignWith({trial.terms.data(), trial.termCount})
                   : -reply_.winningSign;
    }

    // Whether the human, to move after the trial, has lost by its value: a number of the
    // computer's sign wins with or without a star, zero only without one.
    bool WinsAt(std::int32_t left) const {
        const int sign = SignAt(left);
        return sign == reply_.winningSign || (sign == 0 && !At(left).star);
    }

    // What the pieces take from the computer, as a key that is larger for less: the
    // exponents of the amount's one or two bits, most significant first.
    std::array<std::int64_t, 2> Taken(std::int32_t left) const {
        constexpr std::int64_t nothing = std::numeric_limits<std::int64_t>::max();
        std::array<std::int64_t, 2> bits{nothing, nothing};
        for (const RunValue& piece : Pieces(left)) {
            if (piece.hasTerm) {
                bits[bits[0] == nothing ? 0 : 1] = piece.term.exponent;
            }
        }
        std::sort(bits.begin(), bits.end());
        if (bits[0] == bits[1] && bits[0] != nothing) {
            bits = {bits[0] - 1, nothing}; // two equal terms make one of twice the size
        }
        return bits;
    }

private:
    // The pieces below and above the couple; an empty one adds nothing.
    std::array<RunValue, 2> Pieces(std::int32_t left) const {
        const std::int32_t right = kind_.length - 2 - left;
        std::array<RunValue, 2> pieces{};
        if (left > 0) {
            pieces[0] = ValueOfRun(kind_.left, reply_.lower, left);
        }
        if (right > 0) {
            pieces[1] = ValueOfRun(reply_.upper, kind_.right, right);
        }
        for ([[maybe_unused]] const RunValue& piece : pieces) {
            assert(!piece.hasTerm || piece.term.sign == -reply_.winningSign);
        }
        return pieces;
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
};

// The rule at the two ends of the first run of a kind, for the computer's side.
RunMoves MovesIn(const TGameEngine& engine, std::int32_t seatCount, TGameEngine::PlayerSide side,
                 const RunKind& kind) {
    RunMoves moves{kind.length};
    if (kind.length >= 2) {
        moves.leftEnd = engine.CanSeatCouple(seatCount, kind.first + 1, side);
        moves.rightEnd = engine.CanSeatCouple(seatCount, kind.first + kind.length - 1, side);
    }
    return moves;
}

// The first winning boundary of a class. Whether a trial wins is a test of its pieces' sum
// against the fixed rest of the position, so it is monotone on either side of the turn too.
Left FirstWinInClass(const RunTrials& trials, const LeftClass& c) {
    if (c.steps < 0) {
        return std::nullopt;
    }
    const auto wins = [&](std::int32_t j) { return trials.WinsAt(c.Left(j)); };
    std::optional<std::int32_t> j = FirstTrue(wins, 0, c.turn);
    if (!j) {
        j = FirstTrue(wins, c.turn + 1, c.steps);
    }
    return j ? Left{c.Left(*j)} : Left{};
}

// The legal trial whose pieces take least from the computer: within a class that is at
// one of its ends or at its turn.
std::int32_t LeastTaking(const RunTrials& trials, const RunMoves& moves) {
    std::int32_t best = *moves.First();
    std::array<std::int64_t, 2> least = trials.Taken(best);
    const auto consider = [&](std::int32_t left) {
        const std::array<std::int64_t, 2> taken = trials.Taken(left);
        if (taken > least) {
            best = left;
            least = taken;
        }
    };
    if (moves.rightEnd) {
        consider(trials.Kind().length - 2);
    }
    for (std::int32_t first = 1; first <= 6; ++first) {
        const LeftClass c(trials.Kind().length, first);
        for (const std::int32_t j : {0, c.turn, c.steps}) {
            if (j <= c.steps) {
                consider(c.Left(j));
            }
        }
    }
    return best;
}

// The step for one run: its first winning boundary, if any, as the length of its left
// piece. Most runs are settled by one or two signs: that of the rest of the position, and
// that of the trial that takes least. The rest are searched in order: the left end where
// legal, the inside class by class, the right end where legal.
Left FirstWinIn(const Reply& reply, const RunKind& kind, const RunMoves& moves) {
    if (!moves.First()) {
        return std::nullopt;
    }
    const RunTrials trials(reply, kind);
    if (trials.Hopeless()) {
        return std::nullopt;
    }
    if (moves.leftEnd && trials.WinsAt(0)) {
        return 0;
    }
    if (trials.SignAt(LeastTaking(trials, moves)) == -reply.winningSign) {
        return std::nullopt;
    }
    // A class starts at its first left piece; none after one that won there starts lower.
    Left inside;
    for (std::int32_t first = 1; first <= 6 && (!inside || *inside > first); ++first) {
        const Left win = FirstWinInClass(trials, LeftClass(kind.length, first));
        if (win && (!inside || *win < *inside)) {
            inside = win;
        }
    }
    const std::int32_t rightEnd = kind.length - 2;
    if (!inside && moves.rightEnd && rightEnd > 0 && trials.WinsAt(rightEnd)) {
        return rightEnd;
    }
    return inside;
}

// The answer as the kinds go by in the order of their first runs, and the trial whose
// value and star the outputs show: the winning one, else the one at the last legal
// boundary, the last trial a search over all the boundaries would make.
struct Choice {
    std::int32_t firstLegal = TGameEngine::NoBoundary;
    std::int32_t lastLegal = TGameEngine::NoBoundary;
    std::int32_t winning = TGameEngine::NoBoundary;
    const RunKind* shownKind = nullptr;
    std::int32_t shownLeft = 0;

    void NoteMoves(const RunKind& kind, const RunMoves& moves) {
        if (firstLegal == TGameEngine::NoBoundary && moves.First()) {
            firstLegal = kind.first + 1 + *moves.First();
        }
        // A kind's last run may lie beyond the first runs of later kinds.
        if (moves.Last() && kind.last + 1 + *moves.Last() > lastLegal) {
            lastLegal = kind.last + 1 + *moves.Last();
            shownKind = &kind;
            shownLeft = *moves.Last();
        }
    }
    void NoteWin(const RunKind& kind, std::int32_t left) {
        winning = kind.first + 1 + left;
        shownKind = &kind;
        shownLeft = left;
    }
};

} // namespace

std::int32_t TGameEngine::ChooseComputerMove(std::int32_t seatCount, double& value, bool& star) {
    bool positionStar = false;
    const std::int64_t empty = SumRuns(seatCount, positionStar);
    exactSum_.Finish(trialValue_);
    const PlayerSide side = ComputerSide();
    // With two empty seats a trial fills the table: it is then the only legal boundary, and
    // is taken as the first legal one.
    const Reply reply{
        trialValue_, positionStar, LowerCode(side), UpperCode(side), side == FirstPlayer ? -1 : 1,
        empty > 2};

    Choice choice;
    for (std::size_t i = 0; i < runKinds_->Count() && choice.winning == NoBoundary; ++i) {
        const RunKind& kind = (*runKinds_)[i];
        const RunMoves moves = MovesIn(*this, seatCount, side, kind);
        choice.NoteMoves(kind, moves);
        if (const Left win = reply.mayWin ? FirstWinIn(reply, kind, moves) : Left{}) {
            choice.NoteWin(kind, *win);
        }
    }
    if (choice.firstLegal == NoBoundary) {
        return NoBoundary;
    }
    // The outputs are those of the trial shown, rounded once from its exact value.
    const Trial shown = RunTrials(reply, *choice.shownKind).At(choice.shownLeft);
    for (std::size_t t = 0; t < shown.termCount; ++t) {
        exactSum_.Add(shown.terms[t]);
    }
    exactSum_.Finish(trialValue_);
    value = trialValue_.ToDouble();
    star = shown.star;
    return choice.winning != NoBoundary ? choice.winning : choice.firstLegal;
}
