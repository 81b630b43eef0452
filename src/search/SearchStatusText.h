#pragma once

#include <QString>

// The filters a normal search was run with, as the filter lists showed them.
struct SearchFilterTexts {
    QString party;
    QString inventoryYear;
    QString submissionYear;
};

// The status bar's account of a normal search: "12 rows of CH4 emissions. Party: ALL,
// inventory year: 1990, submission year: 2012."
QString NormalSearchStatusText(qsizetype rows, const QString& variableName,
                               const SearchFilterTexts& filters);
