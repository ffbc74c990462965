// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest table, 2,147,483,647 seats: PLAY, and the first press after it, for each side.
// Each runs once (the seat array alone is 8 GiB); run one benchmark per process under
// /usr/bin/time -v to read its peak memory, as the README shows.
#include "WindowBenchMain.h"

#include <limits>

namespace {

constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

void Play(TForm1& form, bool humanFirst) {
    form.Edit1->setText(QString::number(largest));
    (humanFirst ? form.RadioButton1 : form.RadioButton2)->setChecked(true);
    form.Button1Click(form.Button1);
}

// The human's first press: with the human first it seats the opening couple wherever it
// falls; with the computer first it is a couple at the left-hand end, far from the opening.
void FirstPress(TForm1& form) {
    form.FormMouseDown(&form, mbLeft, Qt::NoModifier, 50, 320);
}

void BM_LargestPlay(benchmark::State& state) {
    const bool humanFirst = state.range(0) == 1;
    auto form = NewBenchWindow();
    for (auto _ : state)
        Play(*form, humanFirst);
    if (form->SeatCount != largest)
        state.SkipWithError("the game did not start");
}

void BM_LargestFirstPress(benchmark::State& state) {
    const bool humanFirst = state.range(0) == 1;
    auto form = NewBenchWindow();
    for (auto _ : state) {
        state.PauseTiming();
        Play(*form, humanFirst);
        state.ResumeTiming();
        FirstPress(*form);
    }
    // Both sides' values are shown once the press has been answered.
    if (form->Label17->text().isEmpty() || form->Label19->text().isEmpty())
        state.SkipWithError("the press was not answered");
}

// Arg: 1 human first, 0 computer first.
BENCHMARK(BM_LargestPlay)
    ->ArgName("humanFirst")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestFirstPress)
    ->ArgName("humanFirst")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

TEVALUNE_WINDOW_BENCHMARK_MAIN()
