// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window benchmarks share: a main on the offscreen platform, and a new window
// whose message boxes are swallowed, so that a game's end never waits for a click.
#include "Application.h"
#include "MessageBox.h"
#include "UTevalune.h"

#include <benchmark/benchmark.h>

#include <memory>

inline std::unique_ptr<TForm1> NewBenchWindow() {
    SetMessageHook([](const MessageRecord&) {});
    return std::make_unique<TForm1>();
}

#define TEVALUNE_WINDOW_BENCHMARK_MAIN()                                                           \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        TApplication app(argc, argv);                                                              \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
