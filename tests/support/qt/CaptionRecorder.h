// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Label.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QStringList>

// Records, in order, the caption of each label that is set, as "Label17=text", and whether
// the wait cursor stood at that moment: the handlers set the value labels in the middle of
// their work, so the cursor seen there is the one the user sees while the work goes on.
class CaptionRecorder {
public:
    CaptionRecorder() {
        SetCaptionHook([this](const QLabel* label, const QString& text) {
            set << label->objectName() + "=" + text;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitCursorAtSet << (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
        });
    }
    ~CaptionRecorder() { SetCaptionHook(nullptr); }
    CaptionRecorder(const CaptionRecorder&) = delete;
    CaptionRecorder& operator=(const CaptionRecorder&) = delete;

    void Clear() {
        set.clear();
        waitCursorAtSet.clear();
    }

    QStringList set;
    QList<bool> waitCursorAtSet;
};
