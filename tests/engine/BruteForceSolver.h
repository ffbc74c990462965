// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rules.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A plain game-tree solver over positions written as in SeatText.h ("W..M"). It plays by the
// rules of the model and knows nothing of position values, so the tests can hold the engine's
// arithmetic against it. Positions of up to 31 seats.
class BruteForceSolver {
public:
    // Whether the side to move can force the other side into a position without a move.
    bool MoverWins(const std::string& seats, bool firstPlayerToMove) {
        auto& memo = memo_[firstPlayerToMove ? 0 : 1];
        const std::uint64_t key = Key(seats);
        if (const auto found = memo.find(key); found != memo.end()) {
            return found->second;
        }
        bool wins = false;
        for (const int b : Model::LegalBoundaries(seats, firstPlayerToMove)) {
            if (!MoverWins(Model::Seated(seats, b, firstPlayerToMove), !firstPlayerToMove)) {
                wins = true;
                break;
            }
        }
        memo.emplace(key, wins);
        return wins;
    }

    // The smallest boundary after which the mover has won, or -1.
    int FirstWinningBoundary(const std::string& seats, bool firstPlayerToMove) {
        for (const int b : Model::LegalBoundaries(seats, firstPlayerToMove)) {
            if (!MoverWins(Model::Seated(seats, b, firstPlayerToMove), !firstPlayerToMove)) {
                return b;
            }
        }
        return -1;
    }

    // Every position reachable from the opening when either side may move at any time.
    static std::vector<std::string> ReachablePositions(int seatCount) {
        const std::string opening = Model::Opened(seatCount);
        std::unordered_map<std::uint64_t, bool> seen{{Key(opening), true}};
        std::vector<std::string> positions{opening};
        for (std::size_t next = 0; next < positions.size(); ++next) {
            for (const bool firstPlayer : {true, false}) {
                for (const int b : Model::LegalBoundaries(positions[next], firstPlayer)) {
                    std::string after = Model::Seated(positions[next], b, firstPlayer);
                    if (seen.emplace(Key(after), true).second) {
                        positions.push_back(std::move(after));
                    }
                }
            }
        }
        return positions;
    }

private:
    static std::uint64_t Key(const std::string& seats) {
        // A leading one bit keeps tables of different sizes apart.
        std::uint64_t key = 1;
        for (const char c : seats) {
            key = key << 2 | (c == 'M' ? 1u : c == 'W' ? 2u : 0u);
        }
        return key;
    }

    std::unordered_map<std::uint64_t, bool> memo_[2];
};
