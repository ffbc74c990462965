// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Application.h"
#include "Dispatch.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// Joins a Qt widget to a canvas that holds its picture: canvas changes request a repaint, painting
// copies the image, and the canvas asks the form for its size. Mouse presses become a button and
// whole coordinates. Mouse and click handlers run through Dispatch, which keeps their exceptions
// out of Qt's event delivery.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    case Qt::ExtraButton1:
        return mbExtra1;
    case Qt::ExtraButton2:
        return mbExtra2;
    default:
        return std::nullopt;
    }
}

// Enter presses a focused push button on the desktop the game was designed for; Qt's push
// button takes only Space unless it is a dialog's default button.
class EnterClicks : public QObject {
public:
    explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        // A held key clicks once; its repeats are still swallowed by the return below.
        if (!key->isAutoRepeat()) {
            button_->click();
        }
        return true;
    }

private:
    QAbstractButton* button_;
};

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<TCanvas>(size(), devicePixelRatioF(),
                                                         palette().color(QPalette::Window).rgb())) {
    Canvas = canvas_.get();
    // update() only queues a repaint. Image() in paintEvent may grow the picture and so call this
    // again, where painting at once would recurse.
    Canvas->OnChange = [this] { update(); };
    Canvas->ClientArea = [this] { return std::pair(size(), devicePixelRatioF()); };
    if (Application != nullptr && parent == nullptr) {
        Application->AddForm(this);
    }
    if (QCoreApplication::instance() != nullptr) {
        // Key presses go to the focused child, so the form watches the whole application to see
        // them.
        QCoreApplication::instance()->installEventFilter(this);
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* focused = focusWidget()) {
                // The focused widget was painted before the attribute was set; repainting lets its
                // style show the focus mark.
                focused->update();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

TForm::~TForm() = default;

void TForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), Canvas->Image());
}

void TForm::mousePressEvent(QMouseEvent* event) {
    MouseDown(event);
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double-click event in place of the second press, so quick clicks each reach
    // OnMouseDown.
    MouseDown(event);
}

void TForm::MouseDown(QMouseEvent* event) {
    const QPointF position = event->position();
    // A press that a child control let through belongs to that control, not to the form.
    if (childAt(position.toPoint()) != nullptr) {
        event->ignore();
        return;
    }
    event->accept();
    const std::optional<TMouseButton> button = ButtonOf(event->button());
    if (!button || !OnMouseDown) {
        return;
    }
    // Rounds down rather than towards zero: -0.5 becomes -1, outside the form, not 0.
    const int x = static_cast<int>(std::floor(position.x()));
    const int y = static_cast<int>(std::floor(position.y()));
    Dispatch([&] { OnMouseDown(this, *button, event->modifiers(), x, y); });
}

void BindClick(QAbstractButton* button, std::function<void(QObject* sender)> handler) {
    // The button is the filter's parent and deletes it.
    button->installEventFilter(new EnterClicks(button));
    // With the button as context too, the connection ends with it, so the captured pointer stays
    // valid.
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [button, handler = std::move(handler)] { Dispatch([&] { handler(button); }); });
}
