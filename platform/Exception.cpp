// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exception.h"

#include <utility>

// Carries a message as QString plus a UTF-8 copy, which backs the pointer that what() returns.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {
}

const char* Exception::what() const noexcept {
    return utf8_.constData();
}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {
}
