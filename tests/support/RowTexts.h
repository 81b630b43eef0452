#pragma once

#include "core/QueryResult.h"
#include "database/Dataset.h"

#include <QString>
#include <QStringList>

// Rows and columns of a result as texts, to compare with what a test expects. A value is
// written as the program writes a field's text; a null as NULLTEXT.
inline const QString defaultNullText = QStringLiteral("<null>");

// Each row as one line, its fields joined by '|'.
QStringList RowTexts(const QueryResult& result, const QString& nullText = defaultNullText);
QStringList RowTexts(const Dataset& dataset, const QString& nullText = defaultNullText);

// The values of one column, top to bottom.
QStringList ColumnTexts(const QueryResult& result, int column = 0,
                        const QString& nullText = defaultNullText);
QStringList ColumnTexts(const Dataset& dataset, const QString& field,
                        const QString& nullText = defaultNullText);
