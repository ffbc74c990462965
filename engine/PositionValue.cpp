#include "RunValue.h"
#include "TGameEngine.h"

#include <cassert>

std::int64_t TGameEngine::SumRuns(std::int32_t seatCount, bool& star) {
    AssertGameOf(seatCount);
    // The scan for a run's right end stops at the last seat only if it is taken.
    assert(Seats[0] != Empty && Seats[seatCount - 1] != Empty);
    exactSum_.Reset();
    star = false;
    std::int64_t empty = 0;
    // Seats 0 and seatCount - 1 hold the opening couple, so every run has both ends.
    std::int32_t i = 1;
    for (;;) {
        while (i <= seatCount - 1 && Seats[i] != Empty) {
            ++i;
        }
        if (i > seatCount - 1) {
            return empty;
        }
        const std::int32_t start = i;
        while (Seats[i] == Empty) {
            ++i;
        }
        const RunValue run = ValueOfRun(Seats[start - 1], Seats[i], i - start);
        if (run.hasTerm) {
            exactSum_.Add(run.term);
        }
        star = star != run.star;
        empty += i - start;
    }
}

std::int32_t TGameEngine::EvaluatePosition(std::int32_t seatCount, double& value, bool& star) {
    // Summed exactly: in doubles the small terms of a long table vanish beside the large
    // ones and can turn the sign the computer reads.
    const std::int64_t empty = SumRuns(seatCount, star);
    exactSum_.Finish(positionValue_);
    value = positionValue_.ToDouble();
    return empty > 0 ? -1 : 0;
}
