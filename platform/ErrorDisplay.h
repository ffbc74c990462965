// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Exception;

// The text the default display of errors shows for a message: "." is appended when the
// message is not empty and its last character's code lies above that of '.', so a message
// that ends in '.' or '!' keeps its own ending.
QString ErrorDisplayText(QString message);

// The default display of errors: the message as ErrorDisplayText gives it, in an error box.
void ShowExceptionMessage(const Exception& e);

// Shows the exception being handled; call it only inside a catch block. EAbort is dropped,
// an Exception goes to ShowExceptionMessage and anything else gives an error box with an
// empty text.
void HandleCurrentException();
