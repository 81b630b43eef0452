#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The cells of a time-series grid without a window: what a search laid out and wrote,
// addressed (column, row) from 0 as in the grid. Exports read it; the program makes it
// from its grid, a command-line run straight from the layout and the query.
class TimeSeriesTable {
public:
    struct Cell {
        QString text;
        QString comment;
        std::optional<double> number;  // the number the text shows
        bool conversionFailed = false; // the text is the stored value and its unit
    };

    TimeSeriesTable(int columnCount, int rowCount, int partyCount);

    int columnCount() const { return columnCount_; }
    int rowCount() const { return rowCount_; }
    int partyCount() const { return partyCount_; } // party rows from firstPartyRow on

    static constexpr int headerRow = 2;
    static constexpr int firstPartyRow = 3;

    // Reads outside the table give an empty cell; writes there do nothing.
    const Cell& cell(int column, int row) const;
    void setText(int column, int row, const QString& text); // drops the number
    void setNumber(int column, int row, const QString& text, double number);
    void setComment(int column, int row, const QString& comment);
    void setConversionFailed(int column, int row); // until the text is set again

private:
    bool contains(int column, int row) const;
    Cell& at(int column, int row);

    int columnCount_;
    int rowCount_;
    int partyCount_;
    std::vector<Cell> cells_; // row-major
};
