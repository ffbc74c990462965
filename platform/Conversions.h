// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

#include <string>

// Converts a typed whole number (syntax in IntegerSyntax.h).
// Throws EConvertError "'<text>' は整数ではありません" for any other text.
int StrToInt(const QString& text);

// The general format with 15 significant digits (GeneralFloatFormat.h), with the decimal
// separator of the user's locale.
QString FloatToStr(double value);

// The same format for a value given in decimal digits:
// value = (negative ? -1 : 1) x d1.d2d3... x 10^exponent10, digits = "d1d2d3...".
// Example: DecimalToStr(false, "15625", -2) is "0.015625". Longer digit strings are rounded
// to 15 significant digits; see FormatGeneralDecimal for the exact contract.
QString DecimalToStr(bool negative, const std::string& digits, long long exponent10);

// The decimal separator of the user's locale; '.' in the C locale.
QChar DecimalSeparator();
