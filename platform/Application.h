// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ErrorDisplay.h"
#include "Exception.h"

#include <QApplication>
#include <QPointer>

class TForm;

// The application object: one per program, reachable through the global Application.
//
// It holds what the game's start-up and its handlers use of an application, and no more:
//   MainFormOnTaskBar   the setting the start-up code switches on, so that the main window,
//                       not a hidden application window, owns the taskbar button
//   HandleException     the default display of errors (ErrorDisplay.h), in which the silent
//                       abort EAbort (Exception.h) is dropped and any other exception shown
//   Run                 the message loop
// The application title that message boxes carry is ApplicationTitle() (ApplicationTitle.h).
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // For a catch (...) block: EAbort is dropped, an Exception shown by the default display
    // of errors, and anything else gives an error box with an empty text.
    void HandleException();

    // The main window owns its taskbar button; on Qt it always does, the flag is kept for
    // the start-up code that sets it.
    bool MainFormOnTaskBar = true;

    // The first top-level form created becomes the main form; TForm registers itself.
    void AddForm(TForm* form);
    TForm* MainForm() const;

    // Shows the main form, its frame centred on its screen if it is not shown yet (once the
    // window manager has told the frame's size), and dispatches
    // events until it is closed. Returns 0 (also when there is no main form to show).
    int Run();

    // Last resort for an exception that escaped a handler outside Dispatch.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QPointer<TForm> mainForm_;
};

extern TApplication* Application;
