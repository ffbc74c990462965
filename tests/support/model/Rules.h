// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The rules of the game, stated once for every oracle of the tests and apart from the engine.
// Tables are written as in SeatText.h: seat 0 first, W for a woman, M for a man, a dot for an
// empty seat. Boundary b lies between seats b - 1 and b.
namespace Model {

// The first player seats a man at b - 1 and a woman at b, the second player the reverse.
std::string Couple(bool firstPlayer);

// The table of n seats right after the opening: a woman at seat 0 and a man at seat n - 1.
std::string Opened(int n);

// A couple may sit at b when both seats are empty, b is neither the first nor the last
// boundary, and no member sits beside someone of the other sex.
bool IsLegal(const std::string& seats, std::int64_t b, bool firstPlayer);

// The seats with a couple of the side at b.
std::string Seated(std::string seats, int b, bool firstPlayer);

// Every legal boundary of the side, in increasing order.
std::vector<int> LegalBoundaries(const std::string& seats, bool firstPlayer);

// The first legal boundary of the side, or -1.
int FirstLegal(const std::string& seats, bool firstPlayer);

// Which couple sits on each seat: the opening couple is 0, each couple seated later the next
// number; -1 for an empty seat.
class Ledger {
public:
    explicit Ledger(int seatCount);
    // The couples of a table built by couples, told apart by where they sit: every stretch
    // of occupied seats between the two opening seats is a row of whole couples. Empty when
    // the seats do not split that way (a lone seat, or two of one sex as one couple).
    static std::optional<Ledger> Read(const std::string& seats);

    void Seat(int b);
    int CoupleAt(int seat) const { return couple_[static_cast<std::size_t>(seat)]; }

private:
    std::vector<int> couple_;
    int couples_ = 0;
};

// The first seat i at which a man and a woman of different couples sit at i and i + 1, or
// empty when there is none.
std::optional<int> StrangersSideBySide(const std::string& seats, const Ledger& ledger);

// Plays up to `moves` random legal couples from the given position, the sides taking turns
// with the given one first; returns whether the first player is to move after them.
bool PlayRandomly(std::string& seats, bool firstToMove, int moves, std::mt19937_64& random);

} // namespace Model
