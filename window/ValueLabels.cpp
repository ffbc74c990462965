#include "ValueLabels.h"

#include "Conversions.h"
#include "ExactValue.h"

#include <QLabel>

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

QString ValueText(const ExactValue& value) {
    if (value.IsDouble())
        return FloatToStr(value.ToDouble());
    const DecimalDigits decimal = value.Decimal(15);
    return DecimalToStr(decimal.negative, decimal.digits, decimal.exponent10);
}

QString StarText(bool star) {
    return star ? QStringLiteral("*") : QString();
}
