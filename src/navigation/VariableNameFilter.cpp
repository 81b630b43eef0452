#include "navigation/VariableNameFilter.h"

#include <QRegularExpression>

QString FoldedForFilter(const QString& text) {
    // Decomposed, a letter with an accent is the letter followed by its marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    return folded.toCaseFolded();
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
