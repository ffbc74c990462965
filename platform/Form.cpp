#include "Form.h"

#include "Application.h"
#include "Dispatch.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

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

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<TCanvas>(size(), devicePixelRatioF(),
                                                         palette().color(QPalette::Window).rgb())) {
    Canvas = canvas_.get();
    Canvas->OnChange = [this] { update(); };
    Canvas->ClientArea = [this] { return std::pair(size(), devicePixelRatioF()); };
    if (Application != nullptr && parent == nullptr) {
        Application->AddForm(this);
    }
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
    const int x = static_cast<int>(std::floor(position.x()));
    const int y = static_cast<int>(std::floor(position.y()));
    Dispatch([&] { OnMouseDown(this, *button, event->modifiers(), x, y); });
}

void BindClick(QAbstractButton* button, std::function<void(QObject* sender)> handler) {
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [button, handler = std::move(handler)] { Dispatch([&] { handler(button); }); });
}
