// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Base of the exceptions that the default display of errors shows by their message.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override;

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not in the format a conversion expects.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: leaves a handler without any message, the default display drops it.
class EAbort : public Exception {
public:
    EAbort();
};
