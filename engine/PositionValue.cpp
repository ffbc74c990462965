// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunKinds.h"
#include "RunValue.h"
#include "TGameEngine.h"

std::int64_t TGameEngine::SumRuns(std::int32_t seatCount, bool& star) {
    AssertGameOf(seatCount);
    AssertOpened(seatCount);
    RunKinds& kinds = runKinds_;
    kinds.Reset();
    ForEachRun(Seats.get(), seatCount, [&kinds](const SeatRun& run) { kinds.Note(run); });
    // Each kind adds its run's value once per run: the numbers as many times, the stars
    // as a parity.
    exactSum_.Reset();
    star = false;
    std::int64_t empty = 0;
    for (std::size_t i = 0; i < kinds.Count(); ++i) {
        const RunKind& kind = kinds[i];
        const RunValue run = ValueOfRun(kind.left, kind.right, kind.length);
        if (run.hasTerm) {
            exactSum_.Add(run.term.exponent, run.term.sign * kind.count);
        }
        star = star != (run.star && kind.count % 2 == 1);
        empty += std::int64_t{kind.length} * kind.count;
    }
    return empty;
}

std::int32_t TGameEngine::EvaluatePosition(std::int32_t seatCount, double& value, bool& star) {
    // Summed exactly: in doubles the small terms of a long table vanish beside the large
    // ones and can turn the sign the computer reads.
    const std::int64_t empty = SumRuns(seatCount, star);
    exactSum_.Finish(positionValue_);
    value = positionValue_.ToDouble();
    return empty > 0 ? -1 : 0;
}
