// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QLabel;

// Sets a label's caption the way the window system's self-sizing label does: it keeps its
// place and height and takes the width of its text.
void SetCaption(QLabel* label, const QString& text);

// The width SetCaption would give the label for the text; the label keeps its caption.
int CaptionWidth(const QLabel* label, const QString& text);

// Tests watch the captions through a hook that receives each label and its new text, in the
// order they are set. A null hook (the default) watches nothing.
using CaptionHook = std::function<void(const QLabel* label, const QString& text)>;
void SetCaptionHook(CaptionHook hook);
