#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QString>

// Dialogs that show nothing and remember every box asked for, in order.
class RecordingDialogs : public Dialogs {
public:
    enum class Kind { Information, Error, Message };
    struct Box {
        Kind kind;
        QString text;
    };

    void information(const QString& text) override { boxes.append({Kind::Information, text}); }
    void error(const QString& text) override { boxes.append({Kind::Error, text}); }
    void message(const QString& text) override { boxes.append({Kind::Message, text}); }

    QList<Box> boxes;
};
