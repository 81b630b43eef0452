/*
 * Answers which grid cell belongs to a party and inventory year. The constructor reads the party
 * column and header row once into look-up tables, and the queries then only read those. Four-digit
 * years go into a vector indexed by value, other headers into a hash by text. Row and column 0
 * stand for "not found", which is unambiguous because matches start at row 2 and column 1.
 */
#include "timeseries/TimeSeriesGridIndex.h"

#include "core/FilterEntries.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of a text of exactly four ASCII digits; these and their values match one
// to one, so comparing values is comparing texts.
std::optional<int> fourDigitValue(QStringView text) {
    // A text such as "1985-87" fails here and is looked up as text instead.
    if (text.size() != 4)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        // Digits of other scripts are refused, as they would give two different texts the same
        // value.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

QString PartyBaseYear(QStringView party) {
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

TimeSeriesGridIndex::TimeSeriesGridIndex(const QStringList& partyColumn,
                                         const QStringList& headerRow) {
    // Later rows and columns overwrite earlier ones: the last match wins.
    for (int row = 2; row < partyColumn.size(); ++row)
        rows_.insert(partyColumn.at(row), row);
    // The first pass only finds the range of years, so that the vector can be sized before the
    // second pass fills it; -1 means no such header was seen.
    int lowest = -1, highest = -1;
    for (int column = 1; column < headerRow.size(); ++column)
        if (const std::optional<int> value = fourDigitValue(headerRow.at(column))) {
            lowest = lowest < 0 ? *value : std::min(lowest, *value);
            highest = std::max(highest, *value);
        }
    if (lowest >= 0) {
        lowestFourDigits_ = lowest;
        // Headers 1990 to 2011 give 22 slots. A slot left at 0 is a year without a column.
        fourDigitColumns_.assign(static_cast<size_t>(highest - lowest + 1), 0);
    }
    for (int column = 1; column < headerRow.size(); ++column) {
        const QString& header = headerRow.at(column);
        if (const std::optional<int> value = fourDigitValue(header)) {
            // With 1990 as the lowest year, 1992 lands in slot 2; a repeated header overwrites the
            // slot with the later column.
            fourDigitColumns_[static_cast<size_t>(*value - lowestFourDigits_)] = column;
        } else {
            otherColumns_.insert(header, column);
        }
        if (header == BaseYearEntry())
            baseYearColumn_ = column;
    }
}

int TimeSeriesGridIndex::row(const QString& party) const {
    return rows_.value(party, 0);
}

int TimeSeriesGridIndex::yearColumn(QStringView inventoryYear) const {
    if (const std::optional<int> value = fourDigitValue(inventoryYear)) {
        // A year outside the headers gives a position outside the vector, such as -2 for 1988 when
        // the lowest is 1990, and yields 0. An empty vector yields 0 for every year.
        const int at = *value - lowestFourDigits_;
        return at >= 0 && at < static_cast<int>(fourDigitColumns_.size())
                   ? fourDigitColumns_[static_cast<size_t>(at)]
                   : 0;
    }
    return otherColumns_.value(inventoryYear.toString(), 0);
}

int TimeSeriesGridIndex::column(const QString& party, const QString& inventoryYear) const {
    return columnForBaseYear(inventoryYear, PartyBaseYear(party));
}

int TimeSeriesGridIndex::columnForBaseYear(QStringView inventoryYear,
                                           QStringView partyBaseYear) const {
    const int byYear = yearColumn(inventoryYear);
    // For Poland and 1988, with no 1988 header and "Base year" in column 1, this gives max(0, 1) =
    // 1. Were both headers present, the one further right would win, as in a scan where the last
    // match counts.
    if (!partyBaseYear.isEmpty() && partyBaseYear == inventoryYear)
        return std::max(byYear, baseYearColumn_);
    return byYear;
}
