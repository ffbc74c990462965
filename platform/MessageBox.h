// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// The simple message box: modal, the text, one OK button, titled with the application title.
// Returns when the user has closed it.
void ShowMessage(const QString& text);

// The box of the default display of errors: as ShowMessage, with an error icon.
void ShowErrorMessage(const QString& text);

// Tests replace the boxes by a hook that receives what would have been shown.
struct MessageRecord {
    enum Kind { Plain, Error } kind;
    QString text;
};
using MessageHook = std::function<void(const MessageRecord&)>;

// A null hook (the default) brings back the real modal boxes.
void SetMessageHook(MessageHook hook);
