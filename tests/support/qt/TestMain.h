// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"

#include <QTest>

// Runs a Qt Test object inside the program's own application object, so that Application, the
// default display of errors and the dispatch of handlers are those of the game.
#define TEVALUNE_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char** argv) {                                                              \
        TApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
