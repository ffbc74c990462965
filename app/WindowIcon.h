// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon with every size rendered into its resources, so that each place that
// shows it picks a sharp one.
QIcon WindowIcon();
