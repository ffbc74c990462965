// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingOrder.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <utility>

void PutChildrenInReadingOrder(QWidget& panel) {
    QList<QWidget*> children = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::ranges::stable_sort(
        children, {}, [](const QWidget* child) { return std::pair(child->y(), child->x()); });
    // Raising a child moves it to the end of its parent's children.
    for (QWidget* child : children) {
        child->raise();
    }
}
