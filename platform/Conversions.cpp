// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversions.h"

#include "Exception.h"
#include "GeneralFloatFormat.h"
#include "IntegerSyntax.h"

#include <QLocale>

// Bridges Qt strings to UTF-16 parsing and formatting routines. Parsing turns a missing result
// into EConvertError, and both formatters look up the locale's separator afresh on each call.
int StrToInt(const QString& text) {
    const auto number =
        ParseWholeNumber(std::u16string_view(QStringView(text).utf16(), text.size()));
    if (!number) {
        throw EConvertError(QStringLiteral("'%1' は整数ではありません").arg(text));
    }
    return *number;
}

QString FloatToStr(double value) {
    return QString::fromStdU16String(FormatGeneralFloat(value, DecimalSeparator().unicode()));
}

QString DecimalToStr(bool negative, const std::string& digits, long long exponent10) {
    return QString::fromStdU16String(
        FormatGeneralDecimal(negative, digits, exponent10, DecimalSeparator().unicode()));
}

QChar DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // The locale gives its separator as a string, but the formatters take one UTF-16 unit: the
    // first is used.
    return point.isEmpty() ? QChar(u'.') : point.front();
}
