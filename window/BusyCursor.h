// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shows the busy cursor for the lifetime of a handler that may take more than a moment.
// Release() gives the normal cursor back early, before a message box asks for a click.
class BusyCursor {
public:
    explicit BusyCursor(bool needed);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void Release();

private:
    bool active_ = false;
};
