// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a restless player does to the window, drawn from one seeded generator: texts for the
// seat count (garbage included), points on the table (the centre, zone edges, the straight
// lines through the centre, the middle of the boundaries still open), any mouse button.

#include "HandlerMirror.h"
#include "Rules.h"
#include "TableZones.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class RandomActions {
public:
    explicit RandomActions(std::uint64_t seed) : random_(seed) {}

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(int percent) { return Below(100) < percent; }

    // The largest table played: the model tries every boundary of every reply, and keeps each
    // action quick up to this.
    static constexpr int MostSeats = 400;

    // A seat count the window may be given: mostly small tables, in every accepted spelling,
    // now and then a count below 3 or a text that is no whole number. Never a table of more
    // than MostSeats seats.
    QString SeatCountText(int currentCount) {
        for (;;) {
            const QString text = Candidate(currentCount);
            const auto n = HandlerMirror::SeatCountIn(text);
            if (!n || *n <= MostSeats) {
                return text;
            }
        }
    }

    // A point of the table side of the window (x below 600) for an n-seat table, or for any
    // table when n is 0.
    std::pair<int, int> TablePoint(int n, const std::string& seats, bool humanFirst) {
        const double pi = std::acos(-1.0);
        constexpr int cx = TableZones::CentreX;
        constexpr int cy = TableZones::CentreY;
        const int kind = Below(n > 0 ? 7 : 2);
        if (kind == 0) {
            return {Below(600), Below(606)};
        }
        if (kind == 1) {
            return {cx, cy};
        }
        if (kind == 2) { // straight across, up, down or diagonally from the centre
            const int d = Between(-299, 299);
            switch (Below(4)) {
            case 0:
                return {cx + d, cy};
            case 1:
                return {cx, cy + d};
            case 2:
                return {cx + d, cy + d};
            default:
                return {cx + d, cy - d};
            }
        }
        if (kind == 3) { // on or next to the edge between two zones
            const double a = 2 * pi * (Below(n) + 0.5) / n;
            return Clamp(cx + Radius() * std::cos(a), cy - Radius() * std::sin(a));
        }
        int b = Below(n); // a boundary, often one still open to the human
        if (kind >= 5 && !seats.empty()) {
            const int open = OpenBoundary(seats, humanFirst);
            if (open > 0) {
                b = open;
            }
        }
        const double a = 2 * pi * b / n;
        const double r = Radius();
        return Clamp(cx + r * std::cos(a), cy - r * std::sin(a));
    }

    Qt::MouseButton Button() {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        return buttons[Below(3)];
    }
    Qt::KeyboardModifiers Modifiers() {
        static constexpr Qt::KeyboardModifier keys[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                        Qt::ControlModifier, Qt::AltModifier};
        return keys[Below(4)];
    }

private:
    double Radius() { return Between(5, 420); }

    std::pair<int, int> Clamp(double x, double y) {
        const int cx = std::clamp(static_cast<int>(std::lround(x)), 0, 599);
        const int cy = std::clamp(static_cast<int>(std::lround(y)), 0, 605);
        return {cx, cy};
    }

    int OpenBoundary(const std::string& seats, bool humanFirst) {
        const std::vector<int> open = Model::LegalBoundaries(seats, humanFirst);
        return open.empty() ? -1
                            : open[static_cast<std::size_t>(Below(static_cast<int>(open.size())))];
    }

    QString Spelled(int n) {
        const QString sign =
            n < 0 ? QStringLiteral("-") : (Chance(20) ? QStringLiteral("+") : QString());
        const int magnitude = std::abs(n);
        const QString blanks(Chance(20) ? Between(1, 3) : 0, u' ');
        switch (Below(8)) {
        case 0:
            return blanks + sign + QStringLiteral("$%1").arg(magnitude, 0, 16);
        case 1:
            return blanks + sign + QStringLiteral("0x") + QString::number(magnitude, 16).toUpper();
        case 2:
            return blanks + sign + QStringLiteral("X%1").arg(magnitude, 0, 16);
        case 3:
            return blanks + sign + QStringLiteral("00%1").arg(magnitude);
        default:
            return blanks + sign + QString::number(magnitude);
        }
    }

    QString Garbage() {
        static const QString pool =
            QStringLiteral("0123456789 +-$xX.,eE\tabcfAF０１２３\u00a0\u3000座席の数'\"*");
        QString text;
        const int length = Below(7);
        for (int i = 0; i < length; ++i) {
            text += pool[Below(static_cast<int>(pool.size()))];
        }
        return text;
    }

    QString Candidate(int currentCount) {
        const int kind = Below(20);
        if (kind < 4 && currentCount >= 3) {
            return Spelled(currentCount);
        }
        if (kind < 12) {
            return Spelled(Between(3, 14));
        }
        if (kind < 14) {
            return Spelled(Between(15, MostSeats));
        }
        if (kind < 16) {
            static const QString small[] = {QStringLiteral("2"),           QStringLiteral("1"),
                                            QStringLiteral("0"),           QStringLiteral("-7"),
                                            QStringLiteral("-2147483648"), QStringLiteral("$0")};
            return small[Below(6)];
        }
        if (kind < 17) {
            static const QString near[] = {
                QStringLiteral("22 "), QStringLiteral("3.5"), QString(),
                QStringLiteral("abc"), QStringLiteral("0x"),  QStringLiteral("２２")};
            return near[Below(6)];
        }
        return Garbage();
    }

    std::mt19937_64 random_;
};
