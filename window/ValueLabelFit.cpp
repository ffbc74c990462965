// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueLabelFit.h"

#include "Label.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The client area's designed width: what lies beyond it is hidden when the window opens.
constexpr int designedClientWidth = TEVALUNE_FORM_WIDTH;
// The window's own text size: the rules are written at it, so a value is still readable.
constexpr int readablePixelSize = 11;
// Condensing further than this makes neighbouring digits touch.
constexpr int narrowestStretch = 70;
// Only reached by fonts much wider than Tahoma.
constexpr int smallestPixelSize = 8;

constexpr const char* designedFontKey = "tevaluneDesignedFont";
constexpr const char* designedPosKey = "tevaluneDesignedPos";
constexpr const char* designedNameKey = "tevaluneDesignedName";

struct Size {
    int pixelSize;
    int stretch;
};

// The sizes to try, largest first: smaller, then narrower, then smaller again.
std::vector<Size> Sizes(int designedPixelSize) {
    std::vector<Size> sizes;
    for (int px = designedPixelSize; px >= readablePixelSize; --px) {
        sizes.push_back({px, QFont::Unstretched});
    }
    for (int stretch = QFont::Unstretched - 1; stretch >= narrowestStretch; --stretch) {
        sizes.push_back({readablePixelSize, stretch});
    }
    for (int px = readablePixelSize - 1; px >= smallestPixelSize; --px) {
        sizes.push_back({px, narrowestStretch});
    }
    return sizes;
}

// The width the text covers when drawn from x = 0: its advance, or its ink where that
// reaches further.
int TextExtent(const QFont& font, const QLabel* label, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrics(font, label);
    return static_cast<int>(
        std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right())));
}

// A screen reader hears a named label by its name alone, so the name is the layout's one,
// which says whose move the label follows and what it shows, followed by the text it shows.
void NameAfterText(QLabel* label, const QString& text) {
    const QString name = label->property(designedNameKey).toString();
    label->setAccessibleName(text.isEmpty() ? name : name + u' ' + text);
}

void SetValueText(QLabel* label, const QFont& font, const QString& text, int extent,
                  bool shownWhole) {
    label->setFont(font);
    SetCaption(label, text);
    label->resize(std::max(label->width(), extent), label->height());
    label->setToolTip(shownWhole ? QString() : text);
    NameAfterText(label, text);
}

void SetStarText(QLabel* label, const QString& text) {
    SetCaption(label, text);
    NameAfterText(label, text);
}

} // namespace

void KeepDesignedValueLayout(QLabel* valueLabel, QLabel* starLabel) {
    valueLabel->setProperty(designedFontKey, valueLabel->font());
    starLabel->setProperty(designedPosKey, starLabel->pos());
    for (QLabel* label : {valueLabel, starLabel}) {
        label->setProperty(designedNameKey, label->accessibleName());
        NameAfterText(label, label->text());
    }
}

void ShowValueTexts(QLabel* valueLabel, QLabel* starLabel, const QString& value,
                    const QString& star) {
    const QFont designed = valueLabel->property(designedFontKey).value<QFont>();
    const QPoint starAt = starLabel->property(designedPosKey).toPoint();
    const int left = valueLabel->x();

    // The value label's caption is set before its star's.
    const int designedExtent = TextExtent(designed, valueLabel, value);
    if (left + designedExtent <= starAt.x()) {
        SetValueText(valueLabel, designed, value, designedExtent, true);
        SetStarText(starLabel, star);
        starLabel->move(starAt);
        return;
    }

    const int visibleRight =
        designedClientWidth -
        valueLabel->parentWidget()->mapTo(valueLabel->window(), QPoint(0, 0)).x();
    const int starExtent =
        std::max(CaptionWidth(starLabel, star), TextExtent(starLabel->font(), starLabel, star));
    QFont font = designed;
    int extent = designedExtent;
    for (const Size& size : Sizes(designed.pixelSize())) {
        font.setPixelSize(size.pixelSize);
        font.setStretch(size.stretch);
        extent = TextExtent(font, valueLabel, value);
        if (left + extent + starExtent <= visibleRight) {
            break;
        }
    }
    // At its designed size the value shows whole: it is condensed only once it is smaller,
    // and cut only at the smallest size.
    SetValueText(valueLabel, font, value, extent, font.pixelSize() == designed.pixelSize());
    SetStarText(starLabel, star);
    starLabel->move(valueLabel->x() + valueLabel->width(), starAt.y());
}
