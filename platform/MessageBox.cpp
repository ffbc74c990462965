#include "MessageBox.h"

#include "ApplicationTitle.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

void Show(MessageRecord::Kind kind, const QString& text) {
    if (const MessageHook& hook = Hook()) {
        hook(MessageRecord{kind, text});
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ApplicationTitle());
    // Messages can quote what the user typed: never interpret it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(kind == MessageRecord::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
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
