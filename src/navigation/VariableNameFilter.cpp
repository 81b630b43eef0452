#include "navigation/VariableNameFilter.h"

#include <QHash>
#include <QRegularExpression>

namespace {

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

// Decomposed, a letter with an accent is the letter followed by its marks: the letters
// are kept, the marks left out, the case folded.
QString folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString letters;
    letters.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            letters.append(c);
    return letters.toCaseFolded();
}

// The same runs come back in name after name ("ô", "ü"): each is folded once. The
// cache stops growing at a size no catalogue's accented runs reach in practice.
QString foldedRun(QStringView run) {
    constexpr qsizetype cacheLimit = 4096;
    thread_local QHash<QString, QString> cache;
    const QString key = run.toString();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QString result = folded(key);
    if (cache.size() < cacheLimit)
        cache.insert(key, result);
    return result;
}

} // namespace

QString FoldedForFilter(const QString& text) {
    // An ASCII character has no decomposition and folds to its lower case, and no mark
    // reaches across it; so only the runs of other characters need the full treatment,
    // and most names have none or few.
    QString folded;
    folded.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        qsizetype end = i;
        while (end < size && isAscii(text[end]))
            ++end;
        if (end > i) {
            const qsizetype at = folded.size();
            folded.append(QStringView(text).mid(i, end - i));
            for (QChar* c = folded.data() + at; c != folded.data() + folded.size(); ++c)
                if (c->unicode() >= u'A' && c->unicode() <= u'Z')
                    *c = QChar(c->unicode() + (u'a' - u'A'));
            i = end;
        }
        while (end < size && !isAscii(text[end]))
            ++end;
        if (end > i) {
            folded += foldedRun(QStringView(text).mid(i, end - i));
            i = end;
        }
    }
    return folded;
}

VariableNameFilter::VariableNameFilter(const QString& typed)
    : words_(FoldedForFilter(typed).split(QRegularExpression(QStringLiteral("\\s+")),
                                          Qt::SkipEmptyParts)) {}

bool VariableNameFilter::matches(const QString& foldedName) const {
    for (const QString& word : words_)
        if (!foldedName.contains(word))
            return false;
    return true;
}

std::vector<qsizetype> MatchingNames(const QStringList& foldedNames,
                                     const VariableNameFilter& filter) {
    std::vector<qsizetype> rows;
    for (qsizetype i = 0; i < foldedNames.size(); ++i)
        if (filter.matches(foldedNames[i]))
            rows.push_back(i);
    return rows;
}
