/*
 * Asks for a database password and lets OK close the dialog just when the caller's check takes it.
 * The OK button leads to the overridden accept, which runs the check and then either closes the
 * dialog or shows the refusal and waits for another try. The answer is read from the fields after
 * the dialog has closed.
 */
#include "app/PasswordDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

PasswordDialog::PasswordDialog(const PasswordQuestion& question,
                               std::function<bool(const QString&)> accepts, QWidget* parent)
    : QDialog(parent), accepts_(std::move(accepts)) {
    setObjectName(u"PasswordDialog"_s);
    setWindowTitle(u"Database password"_s);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the height its wrapped texts need, also when the refusal appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* prompt =
        new QLabel(u"The database \"%1\" is protected by a password."_s.arg(question.file));
    prompt->setObjectName(u"prompt"_s);
    // A file name that looks like markup is shown as it is written.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setMinimumWidth(prompt->fontMetrics().averageCharWidth() * 50);
    layout->addWidget(prompt);

    // Widgets made without a parent become children of the dialog when they are added to its
    // layout, so the dialog deletes them.
    auto* label = new QLabel(u"&Password:"_s);
    passwordField_ = new QLineEdit;
    passwordField_->setObjectName(u"password"_s);
    passwordField_->setEchoMode(QLineEdit::Password);
    // Kept out of the input method's reach, as every password field is.
    passwordField_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                        Qt::ImhNoPredictiveText);
    // The buddy lets the label's Alt+P shortcut move the focus to the field.
    label->setBuddy(passwordField_);
    layout->addWidget(label);
    layout->addWidget(passwordField_);

    refusal_ = new QLabel(u"Not a valid password."_s);
    refusal_->setObjectName(u"refusal"_s);
    refusal_->setStyleSheet(u"color: #b00020;"_s);
    refusal_->setVisible(false);
    layout->addWidget(refusal_);

    // When the question does not allow remembering, no box is made and rememberBox_ stays null,
    // which answer() turns into false.
    if (question.canRemember) {
        rememberBox_ = new QCheckBox(u"&Remember in the keyring"_s);
        rememberBox_->setObjectName(u"remember"_s);
        layout->addWidget(rememberBox_);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(u"buttons"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    layout->addWidget(buttons);
    passwordField_->setFocus();
}

PasswordDialog::~PasswordDialog() = default;

PasswordAnswer PasswordDialog::answer() const {
    return {passwordField_->text(), rememberBox_ != nullptr && rememberBox_->isChecked()};
}

void PasswordDialog::accept() {
    // With no check given, whatever was typed is accepted, even an empty text. A refused password
    // is wiped and the field focused again; the refusal, once shown, stays visible during later
    // tries.
    if (accepts_ && !accepts_(passwordField_->text())) {
        refusal_->setVisible(true);
        passwordField_->clear();
        passwordField_->setFocus();
        return;
    }
    QDialog::accept();
}
