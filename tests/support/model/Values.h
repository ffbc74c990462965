// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExactBinary.h"
#include "RunShare.h"

#include <functional>
#include <string>

// The value of a position and the computer's reply, found the plainest way: every run's share
// from the tests' own table (RunShare.h), summed exactly; every legal boundary tried in turn.
namespace Model {

// Each run of empty seats between the first and the last seat, in seat order, by its share.
void ForEachRunShare(const std::string& seats,
                     const std::function<void(const TestRules::RunShare&)>& visit);

struct PositionValue {
    ExactBinary number; // the sum of the runs' numbers
    bool star = false;  // an odd number of star runs
    bool anyRun = false;
};

// The value of a table whose end seats are occupied (after the opening).
PositionValue ValueOf(const std::string& seats);

// Whether the side that just moved has won: the other side, to move, has lost. A value of
// zero without a star is lost for the side to move, a number for the side it favours (the
// first player's are the negative ones).
bool WonFor(const PositionValue& value, bool firstPlayer);

struct Reply {
    int boundary = -1; // -1: no legal boundary
    bool tried = false;
    PositionValue last; // the value after the last trial made
};

// The computer's couple: the first legal boundary after which it has won, else the first
// legal one at all.
Reply ComputerReply(const std::string& seats, bool computerFirst);

} // namespace Model
