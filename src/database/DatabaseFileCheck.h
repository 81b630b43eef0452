#pragma once

#include <QString>

#include <optional>

// What the first page of a database file tells before the file is opened: whether it
// can be an inventory database at all, and whether a password opens it. Reads that page
// only, and never writes, locks or makes a file beside it.
class DatabaseFileCheck {
public:
    // Reads the file's first page. problem() is then empty, or says in a user's words
    // why the file cannot be opened (not found, a folder, unreadable, empty, not an
    // Access database, an Access 97 or a later Access file), naming the file.
    explicit DatabaseFileCheck(const QString& path);

    const QString& problem() const { return problem_; }
    // Whether the file carries a database password; false when there is a problem.
    bool hasPassword() const { return !stored_.isEmpty(); }
    // Whether password opens the file: any does when it carries none.
    bool accepts(const QString& password) const { return stored_.isEmpty() || stored_ == password; }

private:
    QString problem_;
    QString stored_;
};

// The one message about a file that cannot be opened: the reason, and the file's name
// before it when the reason does not name it already.
QString CannotOpenMessage(const QString& path, const QString& reason);
