// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

// Where a value label and its star label stand and how large the value is written.
//
// A value that ends before its star label keeps the designed layout. A longer one keeps its
// designed place and font family and takes the star right behind it; if the pair would then
// pass the right edge of the window's designed client area, the value is written smaller,
// down to the window's own text size, then condensed, and only then smaller still, so that
// even the longest value the general format writes shows whole.

// Records the designed font of the value label, the designed place of the star label and
// the designed accessible names of both; call once, after the designed fonts are applied.
void KeepDesignedValueLayout(QLabel* valueLabel, QLabel* starLabel);

// Shows the two texts, the value's first. Each label's accessible name is its designed one
// followed by the text it shows, if any. The value label gives its whole text as tooltip only
// where the value is written smaller or condensed, or passes the edge all the same, since it
// may then be hard to read: over a value in full view a tooltip would only hide the other row.
void ShowValueTexts(QLabel* valueLabel, QLabel* starLabel, const QString& value,
                    const QString& star);
