#pragma once

#include "app/Dialogs.h"

// The real dialogs: modal QMessageBox boxes, captioned with the application title.
class MessageBoxDialogs : public Dialogs {
public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    void message(const QString& text) override;
};
