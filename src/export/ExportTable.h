#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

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

// A cell as the writers read it, in place: its text as UTF-8. Valid while its row is
// being written.
struct ExportValue {
    ExportCell::Kind kind = ExportCell::Kind::Empty;
    double number = 0;
    QByteArrayView text;
    QStringView comment;
    bool usesDecimalPlaces = false;
};
using ExportRowHandler = std::function<void(std::span<const ExportValue>)>;

// What an export writes as its data, read once, row by row in order: the column names
// and the cells. The spreadsheet also shows the label lines above the column names; the
// CSV file holds the column names and the rows alone. The rows may come straight from a
// running query, so that an export of millions of rows never holds them all.
class ExportRows {
public:
    virtual ~ExportRows() = default;

    virtual QStringList labels() const { return {}; }
    virtual QStringList header() const = 0;
    // The number of rows when it is known before they are read.
    virtual std::optional<qsizetype> knownRowCount() const { return std::nullopt; }
    // Hands every row, header().size() cells, to `row` in order. Raises Error.
    virtual void forEachRow(const ExportRowHandler& row) const = 0;

    int columnCount() const { return static_cast<int>(header().size()); }
};

// Rows held in memory and read in place, any cell at any time.
class ExportTable : public ExportRows {
public:
    virtual qsizetype rowCount() const = 0;
    virtual ExportCell cell(qsizetype row, int column) const = 0;

    std::optional<qsizetype> knownRowCount() const override { return rowCount(); }
    void forEachRow(const ExportRowHandler& row) const override;
};
