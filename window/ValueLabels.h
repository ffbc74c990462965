// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class ExactValue;

// The texts of the value labels: the exact value in the general 15-digit format, and "*"
// for a set star. A value that is a double reads exactly as that double does; any other is
// rounded from its exact digits, so a value beyond the double range keeps its true exponent.
//
// The two ways round a tie differently, the double's format half away from zero and the
// exact digits half to even, and still agree, because a tie never takes the exact way. A
// value halfway between two 15-digit decimals below 10^15 is an odd number below 2 x 10^15
// over 5^k, times 2^-(k + 1). A position value is a sum of powers of two, so it can be such
// a tie only where 5^k divides the odd number (k <= 21), which leaves an odd number below
// 2^53 times 2^-(k + 1): a double. And a position value stays below the seat count, far
// below 10^15, since each run adds at most one.
QString ValueText(const ExactValue& value);
QString StarText(bool star);
