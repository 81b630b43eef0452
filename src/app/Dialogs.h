#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the password dialog asks about, and what the user answered.
struct PasswordQuestion {
    QString file;             // the database file, as shown
    bool canRemember = false; // a keyring is reachable: offer "Remember in the keyring"
};
struct PasswordAnswer {
    QString password;
    bool remember = false;
};

// The program's message boxes. Everything that tells the user something goes through
// the installed Dialogs; the real one shows modal boxes, tests install a recorder.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A file dialog choosing a file to write with one of the filter's entries, which is
    // put in selectedFilter; an empty text when the user cancels.
    virtual QString saveFileNameAndFilter(const QString& caption, const QString& proposed,
                                          const QString& filter, QString* selectedFilter) = 0;

    // A box with an information icon and an OK button.
    virtual void information(const QString& text) = 0;
    // A box with an error icon and an OK button.
    virtual void error(const QString& text) = 0;
    // A box with no icon and an OK button.
    virtual void message(const QString& text) = 0;
    // A file dialog choosing a file to write, proposing a name, or one to read; an
    // empty text when the user cancels. The filter is a Qt name filter
    // ("Excel workbook (*.xlsx);;CSV file (*.csv)").
    virtual QString saveFileName(const QString& caption, const QString& proposed,
                                 const QString& filter) = 0;
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
    // The dialog asking for a database file's password: a masked field, OK and Cancel.
    // OK with a password that `accepts` refuses says "Not a valid password." in the
    // dialog and asks again. nullopt when the user cancels.
    virtual std::optional<PasswordAnswer>
    askPassword(const PasswordQuestion& question,
                const std::function<bool(const QString&)>& accepts) = 0;

    // The dialogs in use: the installed ones, or the real message boxes.
    static Dialogs& current();
    // Makes `dialogs` the ones in use (nullptr: the real message boxes again) and
    // returns the ones it replaces. The caller keeps ownership.
    static Dialogs* install(Dialogs* dialogs);
};

// The file a save dialog's answer names: the path as given when its name ends as one of
// the chosen filter entry's patterns does ("CSV file (*.csv)"), or as one of the other
// entries' of `filters` does (an ending typed chooses its format), else with the first
// pattern's ending added, so that "report" chosen under "CSV file" is "report.csv".
QString PathWithFilterEnding(const QString& path, const QString& selectedFilter,
                             const QString& filters = {});

// The text the program goes by as a whole: the caption of message boxes that have none
// of their own. Kept apart from Qt's application display name, which Qt would append
// to every window title.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Installs a Dialogs for the lifetime of a scope and puts the previous ones back.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& dialogs) : previous_(Dialogs::install(&dialogs)) {}
    ~ScopedDialogs() { Dialogs::install(previous_); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};
