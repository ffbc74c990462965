// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A plain game-tree solver over positions written as in PositionText.h ("W..M"). It knows
// only the rule of placement, stated its own way (no man may end up beside a woman of
// another couple), and nothing of position values, so the tests can hold the engine's
// arithmetic against it. Positions of up to 31 seats.
class BruteForceSolver {
public:
    // The first player seats "MW" at seats b - 1 and b, the second player "WM".
    static std::string Couple(bool firstPlayer) { return firstPlayer ? "MW" : "WM"; }

    static bool IsLegal(const std::string& seats, int b, bool firstPlayer) {
        const int n = static_cast<int>(seats.size());
        if (b < 2 || b > n - 2 || seats[b - 1] != '.' || seats[b] != '.') {
            return false;
        }
        const std::string couple = Couple(firstPlayer);
        return !AreStrangers(seats[b - 2], couple[0]) && !AreStrangers(couple[1], seats[b + 1]);
    }

    static std::string Seat(std::string seats, int b, bool firstPlayer) {
        const std::string couple = Couple(firstPlayer);
        seats[b - 1] = couple[0];
        seats[b] = couple[1];
        return seats;
    }

    static std::vector<int> LegalBoundaries(const std::string& seats, bool firstPlayer) {
        std::vector<int> boundaries;
        for (int b = 0; b < static_cast<int>(seats.size()); ++b) {
            if (IsLegal(seats, b, firstPlayer)) {
                boundaries.push_back(b);
            }
        }
        return boundaries;
    }

    // Whether the side to move can force the other side into a position without a move.
    bool MoverWins(const std::string& seats, bool firstPlayerToMove) {
        auto& memo = memo_[firstPlayerToMove ? 0 : 1];
        const std::uint64_t key = Key(seats);
        if (const auto found = memo.find(key); found != memo.end()) {
            return found->second;
        }
        bool wins = false;
        for (const int b : LegalBoundaries(seats, firstPlayerToMove)) {
            if (!MoverWins(Seat(seats, b, firstPlayerToMove), !firstPlayerToMove)) {
                wins = true;
                break;
            }
        }
        memo.emplace(key, wins);
        return wins;
    }

    // The smallest boundary after which the mover has won, or -1.
    int FirstWinningBoundary(const std::string& seats, bool firstPlayerToMove) {
        for (const int b : LegalBoundaries(seats, firstPlayerToMove)) {
            if (!MoverWins(Seat(seats, b, firstPlayerToMove), !firstPlayerToMove)) {
                return b;
            }
        }
        return -1;
    }

    // Every position reachable from the opening when either side may move at any time.
    static std::vector<std::string> ReachablePositions(int seatCount) {
        std::string opening(static_cast<std::size_t>(seatCount), '.');
        opening.front() = 'W';
        opening.back() = 'M';
        std::unordered_map<std::uint64_t, bool> seen{{Key(opening), true}};
        std::vector<std::string> positions{opening};
        for (std::size_t next = 0; next < positions.size(); ++next) {
            for (const bool firstPlayer : {true, false}) {
                for (const int b : LegalBoundaries(positions[next], firstPlayer)) {
                    std::string after = Seat(positions[next], b, firstPlayer);
                    if (seen.emplace(Key(after), true).second) {
                        positions.push_back(std::move(after));
                    }
                }
            }
        }
        return positions;
    }

private:
    static bool AreStrangers(char a, char b) { return a != '.' && b != '.' && a != b; }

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
