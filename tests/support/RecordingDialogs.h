#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Header-only: it needs the app layer, which only the window tests link.
// Dialogs that show nothing and remember every box asked for, in order, with the
// application title at the time, which a real box shows as its caption.
class RecordingDialogs : public Dialogs {
public:
    enum class Kind { Information, Error, Message, SaveFile, OpenFile, Password };
    struct Box {
        Kind kind;
        QString text;
        QString title;
    };

    void information(const QString& text) override {
        boxes.append({Kind::Information, text, ApplicationTitle()});
    }
    void error(const QString& text) override {
        boxes.append({Kind::Error, text, ApplicationTitle()});
    }
    void message(const QString& text) override {
        boxes.append({Kind::Message, text, ApplicationTitle()});
    }

    // A file dialog is recorded with its caption and proposed name (text), and answered
    // with the next of fileAnswers (an empty text, as a cancel, when none is left).
    QString saveFileName(const QString& caption, const QString& proposed, const QString&) override {
        boxes.append({Kind::SaveFile, proposed, caption});
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString openFileName(const QString& caption, const QString&) override {
        boxes.append({Kind::OpenFile, QString(), caption});
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    QList<Box> boxes;
    QStringList fileAnswers;

    // A file dialog with a filter choice is recorded like the others and answered with
    // the next of filterAnswers (path and filter entry), else with the next of fileAnswers
    // under the filter entry it offered first (a cancel when none is left).
    struct FileAnswer {
        QString path;
        QString filter;
    };
    QString saveFileNameAndFilter(const QString& caption, const QString& proposed, const QString&,
                                  QString* selectedFilter) override {
        boxes.append({Kind::SaveFile, proposed, caption});
        if (filterAnswers.isEmpty())
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        const FileAnswer answer = filterAnswers.takeFirst();
        if (selectedFilter != nullptr)
            *selectedFilter = answer.filter;
        return answer.path;
    }
    QList<FileAnswer> filterAnswers;

    // The password dialog is recorded with the file it names (text) and answered with
    // passwordAnswers in turn, as the user would type them, until one is accepted;
    // when none is left, as a cancel. Each refused one is counted in passwordRefusals,
    // as the dialog says "Not a valid password." for it.
    std::optional<PasswordAnswer>
    askPassword(const PasswordQuestion& question,
                const std::function<bool(const QString&)>& accepts) override {
        boxes.append({Kind::Password, question.file, ApplicationTitle()});
        rememberOffered = question.canRemember;
        while (!passwordAnswers.isEmpty()) {
            const PasswordAnswer answer = passwordAnswers.takeFirst();
            if (accepts(answer.password))
                return answer;
            ++passwordRefusals;
        }
        return std::nullopt;
    }
    QList<PasswordAnswer> passwordAnswers;
    int passwordRefusals = 0;
    bool rememberOffered = false;
};
