// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UTevalune.h"

#include "BusyCursor.h"
#include "Conversions.h"
#include "MessageBox.h"
#include "ReadingOrder.h"
#include "ValueLabelFit.h"
#include "ValueLabels.h"

#include <new>

TForm1* Form1 = nullptr;

namespace {

// Tables this large take more than a moment to start or to answer.
constexpr std::int32_t BusyCursorSeatCount = 100000;

} // namespace

// The geometry library does not link the engine; a press that names no boundary must read
// as the engine's own answer for none.
static_assert(TableGeometry::NoBoundary == TGameEngine::NoBoundary);

TForm1::TForm1(QWidget* owner) : TForm(owner) {
    setupUi(this);
    ApplyDesignedFonts();
    PutChildrenInReadingOrder(*Panel1);
    OnMouseDown = [this](QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };
    BindClick(Button1, [this](QObject* sender) { Button1Click(sender); });
    FormCreate(this);
}

void TForm1::FormCreate(QObject*) {
    Seats.reset();
}

void TForm1::Button1Click(QObject*) {
    ShowValueTexts(Label17, Label18, QString(), QString());
    ShowValueTexts(Label19, Label20, QString(), QString());
    DrawTable();

    const int n = StrToInt(Edit1->text());
    if (n < 3) {
        ShowMessage(QStringLiteral("３以上の値にして下さい！！"));
        return;
    }
    BusyCursor busy(n >= BusyCursorSeatCount);
    try {
        StartGame(n, RadioButton1->isChecked() ? 1 : 0);
    } catch (const std::bad_alloc&) {
        // The game in progress is still there, untouched; only the picture was cleared.
        busy.Release();
        ShowMessage(QStringLiteral("%1 席の卓にはメモリが足りません！！").arg(n));
        return;
    }
    DrawSeatLines(n);
    if (HumanFirst == 1) {
        return;
    }

    PaintCouple(n, 0, LowerCode(OpeningSide));
    SeatOpeningCouple(n);
    ShowPositionValue(Label17, Label18);
    if (FindHumanMove(n) == NoBoundary) {
        busy.Release();
        ShowMessage(QStringLiteral("Computer win!!"));
    }
}

void TForm1::FormMouseDown(QObject*, TMouseButton, TShiftState, int X, int Y) {
    const int n = StrToInt(Edit1->text());
    if (!Seats || n != SeatCount) {
        return;
    }
    if (AwaitingOpening) {
        OpeningPress();
    } else {
        LaterPress(X, Y);
    }
}

// The human's first press seats the opening couple wherever it falls.
void TForm1::OpeningPress() {
    BusyCursor busy(SeatCount >= BusyCursorSeatCount);
    PaintCouple(SeatCount, 0, LowerCode(OpeningSide));
    SeatOpeningCouple(SeatCount);
    ShowPositionValue(Label19, Label20);
    AwaitingOpening = false;
    // Only on three seats does the computer find no answer; it has then lost.
    ComputerReply(busy);
}

void TForm1::LaterPress(int X, int Y) {
    const std::int32_t b = BoundaryAtPoint(X, Y, SeatCount);
    if (b == NoBoundary || !CanSeatCouple(SeatCount, b, HumanSide())) {
        return;
    }

    BusyCursor busy(SeatCount >= BusyCursorSeatCount);
    PaintCouple(SeatCount, b, LowerCode(HumanSide()));
    SeatCouple(b, HumanSide());
    ShowPositionValue(Label19, Label20);
    ComputerReply(busy);
}

// The computer's answer to the couple just seated: its couple is painted before it is
// stored, and a message box, if any, comes last, once the picture and the labels are final.
// Without an answer the human has won and the computer's labels keep what they showed.
void TForm1::ComputerReply(BusyCursor& busy) {
    double value = 0.0;
    bool star = false;
    const std::int32_t c = ChooseComputerMove(SeatCount, value, star);
    if (c == NoBoundary) {
        busy.Release();
        ShowMessage(QStringLiteral("Congratulations!! You win!!"));
        return;
    }
    PaintCouple(SeatCount, c, LowerCode(ComputerSide()));
    SeatCouple(c, ComputerSide());
    ShowPositionValue(Label17, Label18);
    if (FindHumanMove(SeatCount) == NoBoundary) {
        busy.Release();
        ShowMessage(QStringLiteral("Computer win!!"));
    }
}

std::int32_t TForm1::BoundaryAtPoint(std::int32_t X, std::int32_t Y, std::int32_t seatCount) const {
    return TableGeometry::BoundaryAtPoint(X, Y, seatCount);
}

// Evaluates the seats and shows the value and the star in the given pair of labels.
void TForm1::ShowPositionValue(QLabel* valueLabel, QLabel* starLabel) {
    double value = 0.0;
    bool star = false;
    EvaluatePosition(SeatCount, value, star);
    ShowValueTexts(valueLabel, starLabel, ValueText(PositionValue()), StarText(star));
}
