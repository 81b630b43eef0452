#include "app/Dialogs.h"

#include "app/MessageBoxDialogs.h"

#include <QStringList>

#include <algorithm>

namespace {

Dialogs* installed = nullptr;

QString& title() {
    static QString text;
    return text;
}

} // namespace

Dialogs& Dialogs::current() {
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

namespace {

// The endings of a filter entry's patterns: ".csv" of "CSV file (*.csv)".
QStringList endingsOf(const QString& filterEntry) {
    const qsizetype open = filterEntry.lastIndexOf(u'(');
    const qsizetype close = filterEntry.lastIndexOf(u')');
    QStringList endings;
    if (open < 0 || close < open)
        return endings;
    for (const QString& pattern :
         filterEntry.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts))
        if (pattern.startsWith(u"*.") && pattern.size() >= 3)
            endings << pattern.mid(1);
    return endings;
}

bool endsAsOneOf(const QString& path, const QStringList& endings) {
    return std::any_of(endings.begin(), endings.end(), [&path](const QString& ending) {
        return path.endsWith(ending, Qt::CaseInsensitive);
    });
}

} // namespace

QString PathWithFilterEnding(const QString& path, const QString& selectedFilter,
                             const QString& filters) {
    const QStringList endings = endingsOf(selectedFilter);
    if (path.isEmpty() || endings.isEmpty() || endsAsOneOf(path, endings))
        return path;
    // A name typed with the ending of another entry chooses that entry.
    for (const QString& entry : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
        if (endsAsOneOf(path, endingsOf(entry)))
            return path;
    return path + endings.front();
}
