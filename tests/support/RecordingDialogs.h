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
    enum class Kind { Information, Error, Message };
    struct Box {
        Kind kind;
        QString text;
        QString title;
    };

    void information(const QString& text) override {
        boxes.append({Kind::Information, text, applicationTitle()});
    }
    void error(const QString& text) override {
        boxes.append({Kind::Error, text, applicationTitle()});
    }
    void message(const QString& text) override {
        boxes.append({Kind::Message, text, applicationTitle()});
    }

    QList<Box> boxes;

    // A file dialog with a filter choice is answered with the next of filterAnswers
    // (path and filter entry; cancelled when none is left); its proposed name is kept.
    struct FileAnswer {
        QString path;
        QString filter;
    };
    QString saveFileNameAndFilter(const QString&, const QString& proposed, const QString&,
                                  QString* selectedFilter) override {
        proposedFileNames.append(proposed);
        if (filterAnswers.isEmpty())
            return {};
        const FileAnswer answer = filterAnswers.takeFirst();
        if (selectedFilter != nullptr)
            *selectedFilter = answer.filter;
        return answer.path;
    }
    QList<FileAnswer> filterAnswers;
    QStringList proposedFileNames;
};
