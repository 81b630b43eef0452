#pragma once

#include "core/Error.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>

struct QueryResult;

// A conversion row whose multiplier is null. Its text names the units by id; a caller
// that knows their names raises MissingMultiplierText instead.
class MissingMultiplier : public Error {
public:
    MissingMultiplier(qint64 fromUnitId, qint64 toUnitId);
};

// "The conversion from "TJ" to "Gg" has no multiplier."
QString MissingMultiplierText(const QString& fromUnitName, const QString& toUnitName);

// The unit-conversion table held in memory, keyed by (source unit id, target unit id),
// so that converting a value never goes back to the database. Where several rows share
// a pair, the first row in the table's order is kept. A row whose multiplier is null
// (or no number) is kept as well: it fails only when a value is converted through it.
class UnitConversionTable {
public:
    // Built from the rows of "SELECT * FROM UNIT_CONVERSION"; the columns
    // UNIT_ID_FROM_UNIT, UNIT_ID and MULTIPLIER are found without regard to case.
    // Raises DatabaseError when one of them is missing.
    static UnitConversionTable fromRows(const QueryResult& rows);

    void add(qint64 fromUnitId, qint64 toUnitId, std::optional<double> multiplier);

    // The stored multiplier of the pair: nullopt for no row; a row with a null
    // multiplier raises MissingMultiplier.
    std::optional<double> multiplier(qint64 fromUnitId, qint64 toUnitId) const;

    bool isEmpty() const { return rows_.empty(); }

private:
    std::map<std::pair<qint64, qint64>, std::optional<double>> rows_;
};
