#pragma once

#include <QString>

class QLabel;

// Sets a label's text the way a self-sizing label does: it keeps its place and takes the
// width of its text.
void SetCaption(QLabel* label, const QString& text);

// The texts of the value labels: the number in the general 15-digit format, and "*" for a
// set star.
QString ValueText(double value);
QString StarText(bool star);
