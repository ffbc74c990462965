#pragma once

#include "MessageBox.h"

#include <QList>

// Replaces the modal boxes by a list of what they would have shown, for one test.
class MessageRecorder {
public:
    MessageRecorder() {
        SetMessageHook([this](const MessageRecord& record) { shown.append(record); });
    }
    ~MessageRecorder() { SetMessageHook(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QList<MessageRecord> shown;
};
