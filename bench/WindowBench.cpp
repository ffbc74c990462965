// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's handlers on large tables, offscreen: PLAY, and one press of the human with
// the computer's reply.
#include "WindowBenchMain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void Play(TForm1& form, std::int64_t seats, bool humanFirst) {
    form.Edit1->setText(QString::number(seats));
    (humanFirst ? form.RadioButton1 : form.RadioButton2)->setChecked(true);
    form.Button1Click(form.Button1);
}

void BM_Play(benchmark::State& state) {
    auto form = NewBenchWindow();
    for (auto _ : state)
        Play(*form, state.range(0), false);
    state.counters["seats"] = double(state.range(0));
}
BENCHMARK(BM_Play)->Arg(22)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// A fresh game with the computer's opening, then a press far round the table: the human's
// couple, the position's value, the computer's choice, its couple and the value again.
void BM_PressAndReply(benchmark::State& state) {
    auto form = NewBenchWindow();
    for (auto _ : state) {
        state.PauseTiming();
        Play(*form, state.range(0), false);
        state.ResumeTiming();
        form->FormMouseDown(form.get(), mbLeft, Qt::NoModifier, 0, 0);
    }
    if (form->Seats[0] != TGameEngine::Woman)
        state.SkipWithError("the game did not start");
    state.counters["seats"] = double(state.range(0));
}
BENCHMARK(BM_PressAndReply)->Arg(22)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same after forty couples of each side spread round the table: many runs, many
// different values, and a press into one of the long runs left.
void BM_PressAndReplyMidGame(benchmark::State& state) {
    auto form = NewBenchWindow();
    std::int64_t seated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Play(*form, state.range(0), false);
        for (int i = 0; i < 40; ++i) {
            const double angle = 2 * std::numbers::pi * (i + 0.37) / 40;
            form->FormMouseDown(form.get(), mbLeft, Qt::NoModifier,
                                300 + int(250 * std::cos(angle)), 300 - int(250 * std::sin(angle)));
        }
        const std::int64_t before =
            std::count(form->Seats.get(), form->Seats.get() + form->SeatCount, TGameEngine::Empty);
        state.ResumeTiming();
        form->FormMouseDown(form.get(), mbLeft, Qt::NoModifier, 301, 40);
        state.PauseTiming();
        seated += before - std::count(form->Seats.get(), form->Seats.get() + form->SeatCount,
                                      TGameEngine::Empty);
        state.ResumeTiming();
    }
    if (seated != 4 * std::int64_t(state.iterations()))
        state.SkipWithError("the timed press did not seat two couples");
    state.counters["seats"] = double(state.range(0));
}
BENCHMARK(BM_PressAndReplyMidGame)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

TEVALUNE_WINDOW_BENCHMARK_MAIN()
