// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the proof of the run values throws where it cannot certify a step: a check that fails,
// or a question its exact arithmetic cannot answer. It never guesses instead.

#include <stdexcept>
#include <string>
#include <type_traits>

namespace RunProof {

class Rejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// why: the reason as text, or a function that composes it, called only on a rejection (the
// proof checks many times more than it rejects).
template <typename Why> void Require(bool holds, const Why& why) {
    if (holds) {
        return;
    }
    if constexpr (std::is_invocable_v<const Why&>) {
        throw Rejected(why());
    } else {
        throw Rejected(why);
    }
}

} // namespace RunProof
