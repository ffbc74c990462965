// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Form.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>

TApplication* Application = nullptr;

namespace {

// The frame's place centred on the screen's available area.
QPoint CentredFrame(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameGeometry().size(),
                               area)
        .topLeft();
}

// Centres the window's frame once its size is known. An X11 window manager tells the frame's
// extents only after it has mapped the window, so until then only the client area can be
// centred; the window then moves by half the title bar, once.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show) &&
            window_->windowHandle() != nullptr &&
            !window_->windowHandle()->frameMargins().isNull()) {
            window_->removeEventFilter(this);
            window_->move(CentredFrame(*window_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::HandleException() {
    HandleCurrentException();
}

void TApplication::AddForm(TForm* form) {
    if (!mainForm_) {
        mainForm_ = form;
    }
}

TForm* TApplication::MainForm() const {
    return mainForm_;
}

int TApplication::Run() {
    TForm* form = mainForm_;
    if (form == nullptr) {
        return 0;
    }
    if (!form->isVisible()) {
        form->move(CentredFrame(*form));
        new FrameCentring(form);
        form->show();
    }
    exec();
    return 0;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return false;
    }
}
