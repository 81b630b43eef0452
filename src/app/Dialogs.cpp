/*
 * Holds the program-wide state behind the message boxes, namely the installed Dialogs and the
 * application title, and completes file names chosen in save dialogs. The installed object is a
 * plain pointer that is not owned, so it must outlive its installation.
 */
#include "app/Dialogs.h"

#include "app/MessageBoxDialogs.h"

#include <QStringList>

namespace {

Dialogs* installed = nullptr;

QString& title() {
    static QString text;
    return text;
}

} // namespace

Dialogs& Dialogs::current() {
    // Built on the first call, not at program start.
    static MessageBoxDialogs messageBoxes;
    return installed != nullptr ? *installed : messageBoxes;
}

Dialogs* Dialogs::install(Dialogs* dialogs) {
    Dialogs* previous = installed;
    installed = dialogs;
    return previous;
}

QString ApplicationTitle() {
    return title();
}

void SetApplicationTitle(const QString& text) {
    title() = text;
}

// With "CSV file (*.csv)", "report" becomes "report.csv" while "report.CSV" stays as it is.
QString PathWithFilterEnding(const QString& path, const QString& selectedFilter) {
    // The last pair of parentheses is taken, so that others earlier in the entry's description do
    // no harm.
    const qsizetype open = selectedFilter.lastIndexOf(u'(');
    const qsizetype close = selectedFilter.lastIndexOf(u')');
    if (path.isEmpty() || open < 0 || close < open)
        return path;
    const QStringList patterns =
        selectedFilter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
    QString firstEnding;
    for (const QString& pattern : patterns) {
        if (!pattern.startsWith(u"*.") || pattern.size() < 3)
            continue;
        const QString ending = pattern.mid(1);
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return path;
        if (firstEnding.isEmpty())
            firstEnding = ending;
    }
    return path + firstEnding;
}
