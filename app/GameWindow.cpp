// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameWindow.h"

#include "Application.h"
#include "UTevalune.h"
#include "WindowIcon.h"

// Runs the message loop within the lifetime of a window held on the stack, which is gone before an
// exception is handled.
void RunGameWindow() {
    try {
        Application->MainFormOnTaskBar = true;
        TForm1 form;
        Form1 = &form;
        SetWindowIconAfterFirstFrame(form);
        Application->Run();
    } catch (...) {
        Application->HandleException();
    }
    // On either path the form no longer exists, so Form1 would dangle.
    Form1 = nullptr;
}
