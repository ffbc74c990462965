// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorDisplay.h"

#include "Exception.h"
#include "MessageBox.h"

#include <exception>
#include <utility>

// Turns the exception being handled into an error box, after settling how its message ends.
QString ErrorDisplayText(QString message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) {
        message += u'.';
    }
    return message;
}

void ShowExceptionMessage(const Exception& e) {
    ShowErrorMessage(ErrorDisplayText(e.Message()));
}

void HandleCurrentException() {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        return;
    }
    try {
        // Rethrowing lets the handlers below sort by type. EAbort must come before its base
        // Exception, or the silent abort would open a box.
        std::rethrow_exception(current);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowExceptionMessage(e);
    } catch (...) {
        ShowErrorMessage(QString());
    }
}
