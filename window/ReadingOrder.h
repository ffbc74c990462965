// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// A screen reader reads a panel's controls in the order of the panel's children, which is
// the order the layout creates them in, not the order they stand in. This puts the children
// in reading order, from top to bottom and, on one line, from left to right. Only the
// stacking changes, which shows nowhere while no two of them overlap; the tab order stays.
void PutChildrenInReadingOrder(QWidget& panel);
