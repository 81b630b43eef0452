/*
 * Puts the program's messages, file choices and password question into modal Qt dialogs, each a
 * child of the window active at that moment. A call returns once the user has closed its dialog.
 */
#include "app/MessageBoxDialogs.h"

#include "app/PasswordDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

// "a\rb" becomes "a\nb", while "a\r\nb" stays as it is. A carriage return at the very end is
// changed too; the size is tested first, so that no character past the end is read.
QString BoxText(const QString& text) {
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] == u'\r' && (i + 1 == shown.size() || shown[i + 1] != u'\n'))
            shown[i] = u'\n';
    return shown;
}

namespace {

void showBox(QMessageBox::Icon icon, const QString& text) {
    // The box belongs to the active window, so it stays in front of it.
    QMessageBox box(icon, ApplicationTitle(), BoxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Otherwise Qt would guess the format and could draw a message that looks like HTML as markup.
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

QString MessageBoxDialogs::saveFileNameAndFilter(const QString& caption, const QString& proposed,
                                                 const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, proposed, filter,
                                        selectedFilter);
}

QString MessageBoxDialogs::saveFileName(const QString& caption, const QString& proposed,
                                        const QString& filter) {
    // Receives the filter chosen in the dialog, which PathWithFilterEnding takes beside the path
    // and the whole filter text.
    QString selected;
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption,
                                                      proposed, filter, &selected);
    return PathWithFilterEnding(path, selected, filter);
}

QString MessageBoxDialogs::openFileName(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

std::optional<PasswordAnswer>
MessageBoxDialogs::askPassword(const PasswordQuestion& question,
                               const std::function<bool(const QString&)>& accepts) {
    // The dialog itself calls accepts on OK, if one is given, so a password returned from here has
    // already passed it. Cancel gives nullopt.
    PasswordDialog dialog(question, accepts, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}
