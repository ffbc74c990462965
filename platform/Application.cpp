#include "Application.h"

#include "ApplicationTitle.h"
#include "Form.h"

#include <QScreen>
#include <QStyle>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    if (Application == this) {
        Application = nullptr;
    }
}

QString TApplication::Title() const {
    return ApplicationTitle();
}

QString TApplication::TitleFromExecutable(const QString& path) {
    return ::TitleFromExecutable(path);
}

void TApplication::ShowException(const Exception& e) {
    ShowExceptionMessage(e);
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
        const QRect screen = form->screen()->availableGeometry();
        form->move(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form->size(), screen).topLeft());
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
