// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A seat count too large for the machine's memory: PLAY says so and the game in progress
// goes on. The shortage is real: a child process runs under an address-space limit.
#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

// The shortage needs a memory cap that the system enforces: an address-space limit on Linux.
// Elsewhere there is none to use (a Job object would cap memory on Windows, but Wine does not
// enforce it), and the test says so instead of running.
#if defined(__linux__)
#define TEVALUNE_ADDRESS_SPACE_CAP 1
#include <sys/resource.h>
#endif

namespace {

constexpr const char* ChildFlag = "--play-beyond-memory";

// Returns the number of failed checks.
int PlayBeyondMemory(int argc, char** argv) {
#if defined(TEVALUNE_ADDRESS_SPACE_CAP) && !defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves far more address space than this; under it the parent limits
    // the largest allocation instead.
    const rlim_t limit = rlim_t(4) << 30;
    rlimit as{limit, limit};
    setrlimit(RLIMIT_AS, &as);
#endif
    TApplication app(argc, argv);
    TestWindow w;
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            ++failures;
        }
    };
    w.Play("22", false);
    w.PressBoundary(2);
    const std::string seats = w.Seats();
    w.TakeMessages();

    w.Play("2147483647", true);
    check(w.recorder.busyCursorAtBox == QList<bool>{false},
          "the busy cursor is gone before the box");
    check(w.TakeMessages() == QStringList{"message: 2147483647 席の卓にはメモリが足りません！！"},
          "the shortage is announced");
    check(QGuiApplication::overrideCursor() == nullptr, "no busy cursor after PLAY");
    check(w.Seats() == seats, "the seats of the game in progress are kept");
    check(w.form->SeatCount == 22 && w.form->HumanFirst == 0 && !w.form->AwaitingOpening,
          "the game in progress is kept");

    w.form->Edit1->setText("22");
    const int next = int(seats.find("....")) + 2;
    w.PressBoundary(next);
    check(w.Seats() != seats, "the game goes on");
    return failures;
}

} // namespace

class HugeTableTest : public QObject {
    Q_OBJECT
private slots:
    void playBeyondMemoryKeepsTheGame() {
#ifndef TEVALUNE_ADDRESS_SPACE_CAP
        QSKIP("no memory cap on this system to make the shortage real");
#else
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") +
                                       ":allocator_may_return_null=1:max_allocation_size_mb=3072");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {ChildFlag});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
#endif
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == ChildFlag)
        return PlayBeyondMemory(argc, argv) == 0 ? 0 : 1;
    TApplication app(argc, argv);
    HugeTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HugeTableTest.moc"
