// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Values.h"

#include "Rules.h"
#include "SeatText.h"

namespace Model {

// Values a position by its runs of empty seats and picks a couple by trial. ForEachRunShare hands
// each run to ValueOf, which adds them up; WonFor judges the sum, and ComputerReply applies both
// to every legal move until one wins. The last seat must be occupied, as it closes the final run.
void ForEachRunShare(const std::string& seats,
                     const std::function<void(const TestRules::RunShare&)>& visit) {
    const auto n = seats.size();
    for (std::size_t i = 1; i < n; ++i) {
        if (seats[i] != '.') {
            continue;
        }
        const std::size_t start = i;
        while (seats[i] == '.') {
            ++i;
        }
        visit(TestRules::ShareOfRun(TestRules::SeatCodeOf(seats[start - 1]),
                                    TestRules::SeatCodeOf(seats[i]),
                                    static_cast<std::int64_t>(i - start)));
    }
}

PositionValue ValueOf(const std::string& seats) {
    PositionValue value;
    ForEachRunShare(seats, [&value](const TestRules::RunShare& share) {
        value.anyRun = true;
        // Works as exclusive or, so two stars cancel.
        value.star = value.star != share.star;
        if (share.sign != 0) {
            // The exponent counts halvings: sign 1 with exponent 6 adds 1/64.
            value.number += ExactBinary::PowerOfTwo(-share.exponent, share.sign);
        }
    });
    return value;
}

bool WonFor(const PositionValue& value, bool firstPlayer) {
    // A table without empty seats counts as won for neither side.
    if (!value.anyRun) {
        return false;
    }
    const int sign = value.number.Sign();
    if (sign == 0) {
        return !value.star;
    }
    return firstPlayer ? sign < 0 : sign > 0;
}

Reply ComputerReply(const std::string& seats, bool computerFirst) {
    Reply reply;
    for (const int b : LegalBoundaries(seats, computerFirst)) {
        reply.last = ValueOf(Seated(seats, b, computerFirst));
        reply.tried = true;
        if (WonFor(reply.last, computerFirst)) {
            reply.boundary = b;
            return reply;
        }
    }
    // No trial won, so reply.last still belongs to the last boundary tried, not to the one
    // returned here.
    reply.boundary = FirstLegal(seats, computerFirst);
    return reply;
}

} // namespace Model
