#include "app/MessageBoxDialogs.h"

#include "app/ApplicationTitle.h"
#include "app/BoxText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text) {
    // The box belongs to the active window, so it stays in front of it.
    QMessageBox box(icon, applicationTitle(), boxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void MessageBoxDialogs::information(const QString& text) {
    showBox(QMessageBox::Information, text);
}

void MessageBoxDialogs::error(const QString& text) {
    showBox(QMessageBox::Critical, text);
}

void MessageBoxDialogs::message(const QString& text) {
    showBox(QMessageBox::NoIcon, text);
}
