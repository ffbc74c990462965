#pragma once

#include <QString>

class QLabel;

// Sets a label's caption the way the window system's self-sizing label does: it keeps its
// place and height and takes the width of its text.
void SetCaption(QLabel* label, const QString& text);
