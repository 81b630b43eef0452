#pragma once

#include "app/Dialogs.h"

// The real dialogs: modal QMessageBox boxes, captioned with the application title.
class MessageBoxDialogs : public Dialogs {
public:
    QString saveFileNameAndFilter(const QString& caption, const QString& proposed,
                                  const QString& filter, QString* selectedFilter) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    void message(const QString& text) override;
    QString saveFileName(const QString& caption, const QString& proposed,
                         const QString& filter) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    std::optional<PasswordAnswer>
    askPassword(const PasswordQuestion& question,
                const std::function<bool(const QString&)>& accepts) override;
};

// A message's text as a box shows it: a carriage return without a line feed after it
// breaks the line, as it does in the program's messages, where Qt would draw nothing.
QString BoxText(const QString& text);
