#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QString>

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
};
