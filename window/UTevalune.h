// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "TGameEngine.h"
#include "TableGeometry.h"
#include "ui_UTevalune.h"

class BusyCursor;
class QLabel;

// The game's one window: the table on the left, the rules, the value labels, the choice of
// who moves first, the seat count and PLAY on the panel to the right. It owns the game
// state through the engine it derives from; its handlers turn the engine's answers into
// drawing, label texts and message boxes.
//
// The controls keep the names of the window's original design, as do the class and its
// handlers (Button1Click, FormMouseDown, FormCreate), so that the layout file and the code
// read alike. What each one is:
//
//   Button1               PLAY
//   Edit1                 the seat count
//   RadioButton1 / 2      who moves first: the human ("先手") / the computer ("後手")
//   Label17 / Label18     value / star of the position after the computer's last move
//   Label19 / Label20     value / star after the human's last move
//   Label1                the seat count's caption ("座席の数")
//   Label2 .. Label16     the rules, one line each
//   Label21               the rules' heading ("ゲームの仕方")
//   Panel1                the panel that holds them all
class TForm1 : public TForm, public TGameEngine, public Ui::TForm1 {
public:
    explicit TForm1(QWidget* owner = nullptr);

    void FormCreate(QObject* Sender);
    void Button1Click(QObject* Sender);
    void FormMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    std::int32_t BoundaryAtPoint(std::int32_t X, std::int32_t Y, std::int32_t seatCount) const;

    // The table, drawn onto the window's canvas.
    void DrawTable();
    void DrawSeatLines(std::int32_t n);
    void PaintCouple(std::int32_t n, std::int32_t b, SeatCode c);
    static TableGeometry::TPoint LinePoint(std::int64_t k, double r, std::int32_t n);

private:
    void ApplyDesignedFonts();
    void ShowPositionValue(QLabel* valueLabel, QLabel* starLabel);
    void OpeningPress();
    void LaterPress(int X, int Y);
    void ComputerReply(BusyCursor& busy);
};

extern TForm1* Form1;
