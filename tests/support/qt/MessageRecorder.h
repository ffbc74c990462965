// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageBox.h"

#include <QGuiApplication>
#include <QList>
#include <QStringList>

// Replaces the modal boxes by a list of what they would have shown, for one test.
class MessageRecorder {
public:
    MessageRecorder() {
        SetMessageHook([this](const MessageRecord& record) {
            shown.append(record);
            busyCursorAtBox.append(QGuiApplication::overrideCursor() != nullptr);
        });
    }
    ~MessageRecorder() { SetMessageHook(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // What was shown, one line a box: "message: <text>" or "error: <text>".
    QStringList Lines() const {
        QStringList lines;
        for (const MessageRecord& record : shown) {
            lines << (record.kind == MessageRecord::Error ? QStringLiteral("error: ")
                                                          : QStringLiteral("message: ")) +
                         record.text;
        }
        return lines;
    }

    void Clear() {
        shown.clear();
        busyCursorAtBox.clear();
    }

    QList<MessageRecord> shown;
    // For each box, whether a busy cursor was still set over it: a modal box that waits for
    // a click must show the normal pointer.
    QList<bool> busyCursorAtBox;
};
