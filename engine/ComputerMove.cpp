#include "RunValue.h"
#include "TGameEngine.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The position after one trial couple, as a change to the position before it: a couple
// lands inside one run and splits it in two, so only that run's contribution changes.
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

} // namespace

std::int32_t TGameEngine::ChooseComputerMove(std::int32_t seatCount, double& value, bool& star) {
    const PlayerSide side = ComputerSide();
    const SeatCode lower = LowerCode(side);
    const SeatCode upper = UpperCode(side);
    // The human moves next: the computer wants a value of its own sign, or zero without
    // a star.
    const int winningSign = side == FirstPlayer ? -1 : 1;

    bool positionStar = false;
    const std::int64_t empty = SumRuns(seatCount, positionStar);
    exactSum_.Finish(trialValue_);
    const ExactValue& position = trialValue_;

    // Three terms of 2^-k or less with k >= p + 2 stay below 2^-p <= |value|: where both
    // pieces of a run are that long, the position's sign decides alone. When that sign is the
    // human's, all those trials are refused, so the search jumps to the last of them.
    const bool refuseLongPieces = position.Sign() == -winningSign;
    const std::int64_t longPiece =
        refuseLongPieces ? 3 * std::max<std::int64_t>(position.LeadingPosition() + 2, 0) + 1 : 0;

    // Every legal boundary has both its seats inside one run, so walking the runs in seat
    // order tries the boundaries in increasing order, as a search over all of them would.
    Trial last;
    std::int32_t chosen = NoBoundary;
    std::int32_t firstLegal = NoBoundary;
    std::int32_t i = 1;
    while (chosen == NoBoundary) {
        while (i <= seatCount - 1 && Seats[i] != Empty) {
            ++i;
        }
        if (i > seatCount - 1) {
            break;
        }
        const std::int32_t start = i;
        while (Seats[i] == Empty) {
            ++i;
        }
        const SeatCode left = Seats[start - 1];
        const SeatCode right = Seats[i];
        const RunValue whole = ValueOfRun(left, right, i - start);
        for (std::int32_t b = start + 1; b <= i - 1; ++b) {
            if (refuseLongPieces && b - 1 - start >= longPiece && i - 1 - b > longPiece) {
                // Both pieces long, and inside the run, so b is legal, as are all up to
                // the last boundary whose right piece is still long.
                if (firstLegal == NoBoundary) {
                    firstLegal = b;
                }
                b = static_cast<std::int32_t>(i - 1 - longPiece);
            }
            // Inside a run both outer neighbours are empty, which the rule always allows;
            // only the two boundaries at its ends need it.
            if ((b == start + 1 || b == i - 1) && !CanSeatCouple(seatCount, b, side)) {
                continue;
            }
            if (firstLegal == NoBoundary) {
                firstLegal = b;
            }
            Trial trial;
            trial.star = positionStar;
            trial.Add(whole, -1);
            if (b - 1 > start) {
                trial.Add(ValueOfRun(left, lower, b - 1 - start), 1);
            }
            if (i - 1 > b) {
                trial.Add(ValueOfRun(upper, right, i - 1 - b), 1);
            }
            last = trial;
            // A trial that fills the table is never taken here; it is then the only legal
            // move, and the fallback below returns it.
            if (empty > 2) {
                const int sign = position.SignWith({trial.terms.data(), trial.termCount});
                if (sign == winningSign || (sign == 0 && !trial.star)) {
                    chosen = b;
                    break;
                }
            }
        }
    }
    if (firstLegal == NoBoundary) {
        return NoBoundary;
    }
    if (chosen == NoBoundary) {
        chosen = firstLegal;
    }
    // The outputs are those of the last trial, rounded once from its exact value.
    for (std::size_t t = 0; t < last.termCount; ++t) {
        exactSum_.Add(last.terms[t]);
    }
    exactSum_.Finish(trialValue_);
    value = trialValue_.ToDouble();
    star = last.star;
    return chosen;
}
