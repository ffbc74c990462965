#include "ValueLabels.h"

#include "Conversions.h"

#include <QLabel>

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

QString ValueText(double value) {
    return FloatToStr(value);
}

QString StarText(bool star) {
    return star ? QStringLiteral("*") : QString();
}
