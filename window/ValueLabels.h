// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class ExactValue;

// The texts of the value labels: the exact value in the general 15-digit format, and "*"
// for a set star. A value that is a double reads exactly as that double does; any other is
// rounded from its exact digits, so a value beyond the double range keeps its true exponent.
QString ValueText(const ExactValue& value);
QString StarText(bool star);
