// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What PLAY and a press on the table must do, worked out from the rules by the model and
// not by the window's code: for a state of the window and one action, every outcome the rules
// allow (usually one; a press exactly on the edge of two zones, or on the centre, may name
// either neighbour or none).

#include "Decimal.h"
#include "Rules.h"
#include "TableZones.h"
#include "Values.h"
#include "WholeNumberModel.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace HandlerMirror {

// The window as far as the game goes: the game state and what the four value labels may show.
struct Screen {
    bool game = false;
    int n = 0;
    bool humanFirst = false;
    bool awaiting = false;
    std::string seats; // as in SeatText.h
    int couples = 0;   // seated since the opening
    // Label17 to Label20, each with the texts it may show.
    std::array<QStringList, 4> labels{
        QStringList{QStringLiteral("\"  \"")}, QStringList{QStringLiteral("\"  \"")},
        QStringList{QStringLiteral("\"  \"")}, QStringList{QStringLiteral("\"  \"")}};

    void Seat(int b, bool firstPlayer) {
        seats = Model::Seated(seats, b, firstPlayer);
        ++couples;
    }
};

struct Outcome {
    Screen screen;
    QStringList messages; // as the test window records them: "message: ..." or "error: ..."
};

inline QString ConversionError(const QString& text) {
    return QStringLiteral("error: '%1' は整数ではありません.").arg(text);
}
inline const QString ComputerWins = QStringLiteral("message: Computer win!!");
inline const QString HumanWins = QStringLiteral("message: Congratulations!! You win!!");
inline const QString CountTooSmall = QStringLiteral("message: ３以上の値にして下さい！！");

inline std::optional<int> SeatCountIn(const QString& text) {
    return WholeNumberModel::Parse(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// Shows the value of the current seats in one row of labels (0: the computer's, 2: the human's).
inline void ShowValue(Screen& s, int row) {
    const Model::PositionValue v = Model::ValueOf(s.seats);
    const char separator = QLocale::system().decimalPoint().front().toLatin1();
    QStringList texts;
    for (const std::string& t : Model::LabelTexts(v.number, separator)) {
        texts << QString::fromStdString(t);
    }
    s.labels[row] = texts;
    s.labels[row + 1] = QStringList{v.star ? QStringLiteral("*") : QString()};
}

inline std::vector<Outcome> Play(const Screen& before, const QString& text, bool humanFirst) {
    Outcome o{before, {}};
    for (QStringList& label : o.screen.labels) {
        label = QStringList{QString()};
    }
    const auto count = SeatCountIn(text);
    if (!count) {
        o.messages << ConversionError(text);
        return {o};
    }
    if (*count < 3) {
        o.messages << CountTooSmall;
        return {o};
    }
    Screen& s = o.screen;
    s.game = true;
    s.n = *count;
    s.humanFirst = humanFirst;
    s.awaiting = humanFirst;
    s.seats.assign(static_cast<std::size_t>(s.n), '.');
    s.couples = 0;
    if (!humanFirst) {
        s.seats = Model::Opened(s.n);
        ShowValue(s, 0);
        if (Model::FirstLegal(s.seats, false) < 0) {
            o.messages << ComputerWins;
        }
    }
    return {o};
}

// The human's couple at boundary b (or -1: no boundary) in a game past its opening.
inline Outcome LaterPress(const Screen& before, int b) {
    Outcome o{before, {}};
    Screen& s = o.screen;
    if (!Model::IsLegal(s.seats, b, s.humanFirst)) {
        return o;
    }
    s.Seat(b, s.humanFirst);
    ShowValue(s, 2);
    const int c = Model::ComputerReply(s.seats, !s.humanFirst).boundary;
    if (c < 1) {
        o.messages << HumanWins;
        return o;
    }
    s.Seat(c, !s.humanFirst);
    ShowValue(s, 0);
    if (Model::FirstLegal(s.seats, s.humanFirst) < 0) {
        o.messages << ComputerWins;
    }
    return o;
}

inline std::vector<Outcome> OpeningPress(const Screen& before) {
    Outcome o{before, {}};
    Screen& s = o.screen;
    s.seats = Model::Opened(s.n);
    ShowValue(s, 2);
    const int c = Model::ComputerReply(s.seats, false).boundary;
    s.awaiting = false;
    if (c < 1) {
        // Only on 3 seats: the computer cannot answer the opening and has lost. The human is
        // told so and nothing more is shown.
        o.messages << HumanWins;
        return {o};
    }
    s.Seat(c, false);
    ShowValue(s, 0);
    if (Model::FirstLegal(s.seats, true) < 0) {
        o.messages << ComputerWins;
    }
    return {o};
}

// The boundaries a press at client point (x, y) may name on an n-seat table: the zone of
// boundary i is the open range of directions 2*pi*(i - 1/2)/n .. 2*pi*(i + 1/2)/n, counted
// counter-clockwise from the right, without wrapping past the right-hand end (-1: none).
inline std::set<int> BoundariesAt(int x, int y, int n) {
    const double dx = x - double(TableZones::CentreX);
    const double dy = double(TableZones::CentreY) - y;
    std::set<int> named;
    if (dx == 0.0 && dy == 0.0) { // no direction: any answer is the window's own choice
        for (int b = -1; b < n; ++b) {
            named.insert(b);
        }
        return named;
    }
    const double pi = std::acos(-1.0);
    double angle = std::atan2(dy, dx);
    if (angle < 0) {
        angle += 2 * pi;
    }
    const double t = angle * n / (2 * pi); // zone i holds i - 1/2 < t < i + 1/2
    const double nearest = std::round(t);
    const bool onEdge = std::fabs(std::fabs(t - nearest) - 0.5) < 1e-9;
    auto zone = [n](double u) {
        const int i = static_cast<int>(std::floor(u + 0.5));
        return i >= 0 && i < n ? i : -1;
    };
    if (onEdge) {
        const double edge = std::floor(t) + 0.5;
        named.insert(zone(edge - 0.25));
        named.insert(zone(edge + 0.25));
        named.insert(-1);
    } else {
        named.insert(zone(t));
    }
    return named;
}

inline std::vector<Outcome> Press(const Screen& before, const QString& editText, int x, int y) {
    const auto count = SeatCountIn(editText);
    if (!count) {
        return {Outcome{before, {ConversionError(editText)}}};
    }
    if (!before.game || *count != before.n) {
        return {Outcome{before, {}}};
    }
    if (before.awaiting) {
        return OpeningPress(before);
    }
    std::vector<Outcome> outcomes;
    for (int b : BoundariesAt(x, y, before.n)) {
        outcomes.push_back(LaterPress(before, b));
    }
    return outcomes;
}

} // namespace HandlerMirror
