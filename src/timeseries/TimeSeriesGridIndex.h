#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The five parties whose base year lies before 1990 have that year's inventory-year text
// as their base year; their records of that year go under the "Base year" column.
// Compared exactly. The base year of one of the five ("1985-87" for Hungary); empty for
// any other.
QString PartyBaseYear(QStringView party);

// Finds the grid cell of a record from the texts of the party column and the header row,
// by the rule of a full scan in which the last match wins, without scanning per record.
class TimeSeriesGridIndex {
public:
    // partyColumn: the texts of cells (0, r) for r from 0 to RowCount - 1;
    // headerRow: the texts of cells (c, 2) for c from 0 to ColCount - 1.
    TimeSeriesGridIndex(const QStringList& partyColumn, const QStringList& headerRow);

    // The last row from 2 on whose party cell equals the party; 0 when there is none.
    int row(const QString& party) const;
    // The last column from 1 on headed by the inventory year, or headed "Base year" when
    // the party and year are a base-year exception; 0 when there is none.
    int column(const QString& party, const QString& inventoryYear) const;

    // The same for a party whose base year (PartyBaseYear) is known already.
    int columnForBaseYear(QStringView inventoryYear, QStringView partyBaseYear) const;

    // The last column from 1 on headed by the inventory year; 0 when there is none.
    int yearColumn(QStringView inventoryYear) const;
    // The last column from 1 on headed "Base year"; 0 when there is none.
    int baseYearColumn() const { return baseYearColumn_; }

private:
    QHash<QString, int> rows_;
    // Headers of four ASCII digits (the inventory years) by their value, from the
    // lowest of them on; other headers by their text.
    int lowestFourDigits_ = 0;
    std::vector<int> fourDigitColumns_;
    QHash<QString, int> otherColumns_;
    int baseYearColumn_ = 0;
};
