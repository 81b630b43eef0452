#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One cell of an export: empty, a number (written as a number, at full precision) or a
// text. A number may be shown with the chosen decimal places; a comment goes with the
// cell where the format keeps comments.
struct ExportCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    QString comment;
    bool usesDecimalPlaces = false;
};

// What an export writes as its data, read in place, row by row: the column names and
// the cells. The spreadsheet also shows the label lines above the column names; the
// CSV file holds the column names and the rows alone.
class ExportTable {
public:
    virtual ~ExportTable() = default;

    virtual QStringList labels() const { return {}; }
    virtual QStringList header() const = 0;
    virtual qsizetype rowCount() const = 0;
    virtual ExportCell cell(qsizetype row, int column) const = 0;
    virtual bool hasComments() const { return false; }

    int columnCount() const { return static_cast<int>(header().size()); }
};
