// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunShare.h"

#include "SeatText.h"

#include <cstddef>

namespace TestRules {

namespace {

enum class Share { Nothing, Star, Number };
constexpr Share SameSexShare[6] = {Share::Nothing, Share::Nothing, Share::Nothing,
                                   Share::Star,    Share::Star,    Share::Star};
constexpr Share MixedShare[6] = {Share::Number, Share::Nothing, Share::Number,
                                 Share::Number, Share::Star,    Share::Number};

} // namespace

RunShare ShareOfRun(int lower, int upper, std::int64_t length) {
    // The share is looked up before the switch: GCC 12 with -fsanitize=address,undefined at -O2
    // gets a switch over (same ? SameSexShare : MixedShare)[phase] wrong.
    const auto phase = static_cast<std::size_t>(length % 6);
    const Share share = lower == upper ? SameSexShare[phase] : MixedShare[phase];
    RunShare run;
    switch (share) {
    case Share::Nothing:
        break;
    case Share::Star:
        run.star = true;
        break;
    case Share::Number:
        run.sign = lower == Woman ? 1 : -1;
        run.exponent = static_cast<int>((length - 1) / 3);
        break;
    }
    return run;
}

} // namespace TestRules
