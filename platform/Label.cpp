// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include <QLabel>

#include <utility>

namespace {

CaptionHook& CurrentCaptionHook() {
    static CaptionHook hook;
    return hook;
}

} // namespace

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
    if (CurrentCaptionHook()) {
        CurrentCaptionHook()(label, text);
    }
}

int CaptionWidth(const QLabel* label, const QString& text) {
    // Measured on a stand-in with every setting that sizes the text.
    QLabel standIn;
    standIn.setFont(label->font());
    standIn.setTextFormat(label->textFormat());
    standIn.setAlignment(label->alignment());
    standIn.setMargin(label->margin());
    standIn.setIndent(label->indent());
    standIn.setContentsMargins(label->contentsMargins());
    // A label that never had a text is sized as an empty picture; one that had is sized by
    // its text, even an empty one.
    standIn.setText(QStringLiteral(" "));
    standIn.setText(text);
    return standIn.sizeHint().width();
}

void SetCaptionHook(CaptionHook hook) {
    CurrentCaptionHook() = std::move(hook);
}
