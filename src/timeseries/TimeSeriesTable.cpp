/*
 * Keeps the grid's cells in one row-major vector. Public reads and writes check their position
 * first, and the text setters also reset what described the previous text, so number and failure
 * mark belong to the text now shown.
 */
#include "timeseries/TimeSeriesTable.h"

#include <algorithm>

TimeSeriesTable::TimeSeriesTable(int columnCount, int rowCount, int partyCount)
    : columnCount_(std::max(columnCount, 0)), rowCount_(std::max(rowCount, 0)),
      partyCount_(std::max(partyCount, 0)),
      cells_(static_cast<size_t>(columnCount_) * static_cast<size_t>(rowCount_)) {}

bool TimeSeriesTable::contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < columnCount_ && row < rowCount_;
}

// Does no bounds check; callers test contains() first, because a negative index would wrap to a
// huge unsigned one.
TimeSeriesTable::Cell& TimeSeriesTable::at(int column, int row) {
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columnCount_) +
                  static_cast<size_t>(column)];
}

// The empty cell is static so that the returned reference stays valid after the call.
const TimeSeriesTable::Cell& TimeSeriesTable::cell(int column, int row) const {
    static const Cell empty;
    if (!contains(column, row))
        return empty;
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columnCount_) +
                  static_cast<size_t>(column)];
}

// The comment is left alone, so it survives a new text.
void TimeSeriesTable::setText(int column, int row, const QString& text) {
    if (!contains(column, row))
        return;
    Cell& target = at(column, row);
    target.text = text;
    target.number.reset();
    target.conversionFailed = false;
}

void TimeSeriesTable::setNumber(int column, int row, const QString& text, double number) {
    if (!contains(column, row))
        return;
    Cell& target = at(column, row);
    target.text = text;
    target.number = number;
    target.conversionFailed = false;
}

// Call this after setText or setNumber, since both clear the mark.
void TimeSeriesTable::setConversionFailed(int column, int row) {
    if (contains(column, row))
        at(column, row).conversionFailed = true;
}

void TimeSeriesTable::setComment(int column, int row, const QString& comment) {
    if (contains(column, row))
        at(column, row).comment = comment;
}
