// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's fonts: Tahoma where it exists (Wine's copy is registered when installed),
// otherwise the nearest sans-serif, with a Japanese family behind it for the rule texts.
#include "UTevalune.h"

#include "Label.h"
#include "SystemFonts.h"
#include "ValueLabelFit.h"

#include <QFont>
#include <QLabel>

namespace {

QFont DesignedFont(int pixelHeight) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

void TForm1::ApplyDesignedFonts() {
    RegisterSystemFonts();
    setFont(DesignedFont(11));
    const QFont large = DesignedFont(21);
    for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(Label18),
                       static_cast<QWidget*>(Label19), static_cast<QWidget*>(Label20),
                       static_cast<QWidget*>(Edit1)}) {
        w->setFont(large);
    }
    // Labels size themselves to their text.
    for (QLabel* label : Panel1->findChildren<QLabel*>()) {
        SetCaption(label, label->text());
    }
    KeepDesignedValueLayout(Label17, Label18);
    KeepDesignedValueLayout(Label19, Label20);
}
