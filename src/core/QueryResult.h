#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The whole result of one statement, fetched at once: column names as the statement
// gives them and the cells row by row. Cell values are QVariant: null for a null,
// qint64 for whole numbers, double for other numbers, QString for texts, QDateTime
// for dates (in UTC: the stored date and time, which has no zone) and QByteArray for
// binary values.
struct QueryResult {
    QStringList columns;
    std::vector<QVariant> cells; // row-major, columns.size() cells per row

    int columnCount() const { return static_cast<int>(columns.size()); }
    qsizetype rowCount() const {
        return columns.isEmpty() ? 0 : static_cast<qsizetype>(cells.size()) / columns.size();
    }
    const QVariant& at(qsizetype row, int column) const {
        return cells[static_cast<size_t>(row * columns.size() + column)];
    }
    // The first column with this name, case aside as field names are matched
    // throughout; -1 when there is none.
    int columnIndex(const QString& name) const {
        for (int i = 0; i < columnCount(); ++i) {
            const QString& column = columns.at(i);
            // Case folding keeps the length, so the size check only saves time.
            if (column.size() == name.size() && column.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

// Named text parameters of a statement (":Name" in its text), bound, never pasted.
struct QueryParameter {
    QString name; // without the leading ':'
    QString value;
};
using QueryParameters = std::vector<QueryParameter>;
