#pragma once

#include <QString>

#include <stdexcept>

// The one family of errors the program raises. Handlers either handle an error as
// their behaviour says, or let it reach the general error report, which shows text().
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const noexcept { return text_; }

private:
    QString text_;
};

// An error of the database engine or of reading the database file; carries the
// engine's message as its text.
class DatabaseError : public Error {
public:
    using Error::Error;
};

// The database refused the password it was given; the text is "Not a valid password.".
class PasswordError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};
