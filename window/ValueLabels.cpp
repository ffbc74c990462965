// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueLabels.h"

#include "Conversions.h"
#include "ExactValue.h"
#include "GeneralFloatFormat.h"

// Turns a position's value and star flag into the strings that ShowPositionValue hands to
// ShowValueTexts.
QString ValueText(const ExactValue& value) {
    if (value.IsDouble()) {
        return FloatToStr(value.ToDouble());
    }
    const DecimalDigits decimal = value.Decimal(generalFormatDigits);
    return DecimalToStr(decimal.negative, decimal.digits, decimal.exponent10);
}

// Empty text for an unset star clears one shown earlier.
QString StarText(bool star) {
    return star ? QStringLiteral("*") : QString();
}
