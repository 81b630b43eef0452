#include "timeseries/TimeSeriesLayout.h"

#include "core/FilterEntries.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A submission year is four digits; a larger number would ask for a grid of thousands
// of columns, so it is refused like a text that is no number at all.
constexpr int maxSubmissionYear = 9999;

constexpr int firstYear = 1990;
constexpr int headerRow = 2;
constexpr int firstPartyRow = 3;

} // namespace

TimeSeriesLayout LayoutTimeSeriesGrid(const QStringList& partyNames,
                                      const QString& submissionYear) {
    TimeSeriesLayout layout;
    layout.partyCount = static_cast<int>(partyNames.size());
    layout.rowCount = layout.partyCount + 5;

    bool isNumber = false;
    const int year = submissionYear.toInt(&isNumber);
    if (!isNumber || year > maxSubmissionYear) {
        layout.columnCount = designColumnCount;
        layout.error = u"\"%1\" is not a valid submission year."_s.arg(submissionYear);
        return layout;
    }
    // A column count below 1 becomes 1: the grid always keeps the party column.
    layout.columnCount = static_cast<int>(std::max<qint64>(1, qint64{year} - 1989));

    int row = firstPartyRow;
    for (const QString& name : partyNames)
        layout.cells.append({0, row++, name, {}});
    if (layout.columnCount > 1)
        layout.cells.append({1, headerRow, BaseYearEntry(), Qt::AlignHCenter});
    for (int y = firstYear; y + 2 <= year; ++y) // year - 2 could fall below the lowest int
        layout.cells.append({y - 1988, headerRow, QString::number(y), Qt::AlignHCenter});
    return layout;
}
