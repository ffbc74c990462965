// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "Application.h"
#include "ApplicationTitle.h"
#include "Form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include <utility>

namespace {

// Room in the title bar beside the title: the window menu icon and the close button, with
// the window manager's margins. Its title font is unknown, so the title is measured in a
// bold font a fifth larger than ours.
constexpr int titleBarDecorationWidth = 96;

int TitleBarWidth(const QWidget& box, const QString& title) {
    QFont font = box.font();
    font.setBold(true);
    if (font.pixelSize() > 0) {
        font.setPixelSize(font.pixelSize() * 6 / 5);
    } else {
        font.setPointSizeF(font.pointSizeF() * 1.2);
    }
    return QFontMetrics(font).horizontalAdvance(title) + titleBarDecorationWidth;
}

// A box is a plain dialog: it asks for no minimise or maximise button, is fixed in size, is
// wide enough for its whole title, and has its text and its one button centred.
void ShapeBox(QMessageBox& box, bool hasIcon) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        buttons->setCenterButtons(true);
    }
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    // Without an icon the text still stands behind an indent; across the whole row it can be
    // centred.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!hasIcon && label != nullptr && grid->indexOf(label) >= 0) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(label);
        grid->addWidget(label, row, 0, rowSpan, column + columnSpan);
        label->setAlignment(Qt::AlignCenter);
    }
    // The box sizes itself from its layout's minimum, so a spacer across it sets the width.
    grid->addItem(new QSpacerItem(TitleBarWidth(box, box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
    // A box of one fixed size: window managers that keep the minimise button by policy still
    // offer no maximise and no resizing for it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

void Show(MessageRecord::Kind kind, const QString& text) {
    if (const MessageHook& hook = Hook()) {
        hook(MessageRecord{kind, text});
        return;
    }
    // Owned by the window the user sees, so that the box stands centred over it even when
    // the window does not have the focus.
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr && Application != nullptr) {
        owner = Application->MainForm();
    }
    QMessageBox box(owner);
    box.setWindowTitle(ApplicationTitle());
    // Messages can quote what the user typed: never interpret it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(kind == MessageRecord::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    ShapeBox(box, kind == MessageRecord::Error);
    box.exec();
}

} // namespace

void ShowMessage(const QString& text) {
    Show(MessageRecord::Plain, text);
}

void ShowErrorMessage(const QString& text) {
    Show(MessageRecord::Error, text);
}

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}
