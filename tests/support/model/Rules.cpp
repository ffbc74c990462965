// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rules.h"

namespace Model {

namespace {

// Plays the game on a plain string of seats, where a move at b fills seats b - 1 and b. IsLegal
// judges a move, LegalBoundaries and FirstLegal scan with it, and Seated writes the couple without
// any check, so its boundary has to come from one of them. A Ledger adds what the string cannot
// tell, which two seats belong together; it is filled by Seat or rebuilt from the string by Read,
// and StrangersSideBySide compares the two.
bool OfOtherSexes(char a, char b) {
    return a != '.' && b != '.' && a != b;
}

} // namespace

std::string Couple(bool firstPlayer) {
    return firstPlayer ? "MW" : "WM";
}

// Needs n of at least 2: an empty string has no front or back, and a single seat would take both
// members.
std::string Opened(int n) {
    std::string seats(static_cast<std::size_t>(n), '.');
    seats.front() = 'W';
    seats.back() = 'M';
    return seats;
}

bool IsLegal(const std::string& seats, std::int64_t b, bool firstPlayer) {
    const auto n = static_cast<std::int64_t>(seats.size());
    // These bounds also keep the neighbours read below, seats b - 2 and b + 1, inside the string:
    // with 5 seats b is 2 or 3, reaching seats 0 to 4.
    if (b < 2 || b > n - 2) {
        return false;
    }
    const auto at = static_cast<std::size_t>(b);
    if (seats[at - 1] != '.' || seats[at] != '.') {
        return false;
    }
    const std::string couple = Couple(firstPlayer);
    // Only the outer neighbours count, as the couple itself is always of two sexes. On "W...M" the
    // second player may sit at 2 or 3, the first player nowhere.
    return !OfOtherSexes(seats[at - 2], couple[0]) && !OfOtherSexes(couple[1], seats[at + 1]);
}

std::string Seated(std::string seats, int b, bool firstPlayer) {
    const std::string couple = Couple(firstPlayer);
    seats[static_cast<std::size_t>(b - 1)] = couple[0];
    seats[static_cast<std::size_t>(b)] = couple[1];
    return seats;
}

std::vector<int> LegalBoundaries(const std::string& seats, bool firstPlayer) {
    std::vector<int> legal;
    for (int b = 2; b + 2 <= static_cast<int>(seats.size()); ++b) {
        if (IsLegal(seats, b, firstPlayer)) {
            legal.push_back(b);
        }
    }
    return legal;
}

int FirstLegal(const std::string& seats, bool firstPlayer) {
    for (int b = 2; b + 2 <= static_cast<int>(seats.size()); ++b) {
        if (IsLegal(seats, b, firstPlayer)) {
            return b;
        }
    }
    return -1;
}

Ledger::Ledger(int seatCount) : couple_(static_cast<std::size_t>(seatCount), -1) {
    couple_.front() = couple_.back() = 0;
}

void Ledger::Seat(int b) {
    // The increment comes first because 0 belongs to the opening couple.
    couple_[static_cast<std::size_t>(b - 1)] = couple_[static_cast<std::size_t>(b)] = ++couples_;
}

std::optional<Ledger> Ledger::Read(const std::string& seats) {
    const int n = static_cast<int>(seats.size());
    Ledger ledger(n);
    // The end seats are left out, since the constructor has already given them to the opening
    // couple.
    for (int i = 1; i < n - 1; ++i) {
        if (seats[static_cast<std::size_t>(i)] == '.') {
            continue;
        }
        // The last inner seat must not pair with the end seat; the dot makes it count as a lone
        // seat, and the read fails.
        const char other = i + 1 < n - 1 ? seats[static_cast<std::size_t>(i + 1)] : '.';
        if (!OfOtherSexes(seats[static_cast<std::size_t>(i)], other)) {
            return std::nullopt;
        }
        // Numbers follow the seats from left to right, not the order of play: "WMMW" inside a
        // table becomes two couples. The extra step below passes over the partner.
        ledger.Seat(i + 1);
        ++i;
    }
    return ledger;
}

std::optional<int> StrangersSideBySide(const std::string& seats, const Ledger& ledger) {
    for (int i = 0; i + 1 < static_cast<int>(seats.size()); ++i) {
        if (OfOtherSexes(seats[static_cast<std::size_t>(i)],
                         seats[static_cast<std::size_t>(i + 1)]) &&
            ledger.CoupleAt(i) != ledger.CoupleAt(i + 1)) {
            return i;
        }
    }
    return std::nullopt;
}

bool PlayRandomly(std::string& seats, bool firstToMove, int moves, std::mt19937_64& random) {
    for (int m = 0; m < moves; ++m) {
        const std::vector<int> legal = LegalBoundaries(seats, firstToMove);
        if (legal.empty()) {
            break;
        }
        // The check above keeps the divisor from being zero. The plain remainder makes the game
        // depend only on the generator's state, so a seed repeats it.
        seats = Seated(seats, legal[random() % legal.size()], firstToMove);
        firstToMove = !firstToMove;
    }
    // If play stopped early, this is the side that has no legal move.
    return firstToMove;
}

} // namespace Model
