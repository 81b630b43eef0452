#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A name as the filter box compares it: letter case folded and accents taken off
// ("Côte" and "COTE" read the same).
QString FoldedForFilter(const QString& text);

// What the user typed into the variable list's filter box: a name matches when it holds
// every word typed, in any order, case- and accent-blind ("1.a.3 co2 diesel"). No
// words match every name.
class VariableNameFilter {
public:
    explicit VariableNameFilter(const QString& typed);

    bool isEmpty() const { return words_.isEmpty(); }
    // foldedName: the name passed through FoldedForFilter once, beforehand.
    bool matches(const QString& foldedName) const;

private:
    QStringList words_;
};

// The indexes of the folded names that match, in their order.
std::vector<qsizetype> MatchingNames(const QStringList& foldedNames,
                                     const VariableNameFilter& filter);
