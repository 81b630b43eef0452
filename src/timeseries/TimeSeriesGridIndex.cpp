#include "timeseries/TimeSeriesGridIndex.h"

#include "core/FilterEntries.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

QString PartyBaseYear(const QString& party) {
    static const std::array<std::pair<QString, QString>, 5> exceptions{{
        {u"Bulgaria"_s, u"1988"_s},
        {u"Hungary"_s, u"1985-87"_s},
        {u"Poland"_s, u"1988"_s},
        {u"Romania"_s, u"1989"_s},
        {u"Slovenia"_s, u"1986"_s},
    }};
    const auto found =
        std::find_if(exceptions.begin(), exceptions.end(),
                     [&](const auto& exception) { return exception.first == party; });
    return found != exceptions.end() ? found->second : QString();
}

bool IsBaseYearException(const QString& party, const QString& inventoryYear) {
    const QString baseYear = PartyBaseYear(party);
    return !baseYear.isEmpty() && baseYear == inventoryYear;
}

TimeSeriesGridIndex::TimeSeriesGridIndex(const QStringList& partyColumn,
                                         const QStringList& headerRow) {
    // Later rows and columns overwrite earlier ones: the last match wins.
    for (int row = 2; row < partyColumn.size(); ++row)
        rows_.insert(partyColumn.at(row), row);
    for (int column = 1; column < headerRow.size(); ++column) {
        columns_.insert(headerRow.at(column), column);
        if (headerRow.at(column) == BaseYearEntry())
            baseYearColumn_ = column;
    }
}

int TimeSeriesGridIndex::row(const QString& party) const {
    return rows_.value(party, 0);
}

int TimeSeriesGridIndex::column(const QString& party, const QString& inventoryYear) const {
    const int byYear = columns_.value(inventoryYear, 0);
    if (IsBaseYearException(party, inventoryYear))
        return std::max(byYear, baseYearColumn_);
    return byYear;
}
