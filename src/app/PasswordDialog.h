#pragma once

#include "app/Dialogs.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks for the password of a database file: the file named, a masked field, OK and
// Cancel, and "Remember in the keyring" where a keyring answers. OK keeps the dialog
// open, with "Not a valid password." in it, until the password opens the file.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(const PasswordQuestion& question, std::function<bool(const QString&)> accepts,
                   QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // What was accepted; only meaningful after the dialog was accepted.
    PasswordAnswer answer() const;

    void accept() override; // checks the password first

private:
    std::function<bool(const QString&)> accepts_;
    QLineEdit* passwordField_ = nullptr;
    QCheckBox* rememberBox_ = nullptr;
    QLabel* refusal_ = nullptr;
};
