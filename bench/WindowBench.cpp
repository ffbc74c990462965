// The window's handlers on large tables, offscreen: PLAY, and one press of the human with
// the computer's reply.
#include "Application.h"
#include "MessageBox.h"
#include "UTevalune.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TForm1> NewWindow() {
    SetMessageHook([](const MessageRecord&) {});
    return std::make_unique<TForm1>();
}

void Play(TForm1& form, std::int64_t seats, bool humanFirst) {
    form.Edit1->setText(QString::number(seats));
    (humanFirst ? form.RadioButton1 : form.RadioButton2)->setChecked(true);
    form.Button1Click(form.Button1);
}

void BM_Play(benchmark::State& state) {
    auto form = NewWindow();
    for (auto _ : state)
        Play(*form, state.range(0), false);
    state.counters["seats"] = double(state.range(0));
}
BENCHMARK(BM_Play)->Arg(22)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// A fresh game with the computer's opening, then a press far round the table: the human's
// couple, the position's value, the computer's choice, its couple and the value again.
void BM_PressAndReply(benchmark::State& state) {
    auto form = NewWindow();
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
