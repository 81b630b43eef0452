/*
 * Loads unit conversions into a map keyed by the pair of unit ids and answers lookups from it. A
 * missing column stops the load, whereas a missing multiplier is stored and raises an error only
 * when its pair is looked up, so one bad row does not block the other conversions.
 */
#include "timeseries/UnitConversionTable.h"

#include "core/Error.h"
#include "core/QueryResult.h"

namespace {

// Failing here keeps a negative index from reaching the row reads in fromRows.
int requiredColumn(const QueryResult& rows, const QString& name) {
    const int column = rows.columnIndex(name);
    if (column >= 0)
        return column;
    throw DatabaseError(QStringLiteral("The unit conversion table has no column %1.").arg(name));
}

} // namespace

MissingMultiplier::MissingMultiplier(qint64 fromUnitId, qint64 toUnitId)
    : Error(QStringLiteral("The conversion from unit %1 to unit %2 has no multiplier.")
                .arg(fromUnitId)
                .arg(toUnitId)) {}

// Uses unit names where the exception's own message has ids, as the table knows no names.
QString MissingMultiplierText(const QString& fromUnitName, const QString& toUnitName) {
    return QStringLiteral("The conversion from \"%1\" to \"%2\" has no multiplier.")
        .arg(fromUnitName, toUnitName);
}

UnitConversionTable UnitConversionTable::fromRows(const QueryResult& rows) {
    const int from = requiredColumn(rows, QStringLiteral("UNIT_ID_FROM_UNIT"));
    const int to = requiredColumn(rows, QStringLiteral("UNIT_ID"));
    const int multiplier = requiredColumn(rows, QStringLiteral("MULTIPLIER"));

    UnitConversionTable table;
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        const QVariant& fromId = rows.at(row, from);
        const QVariant& toId = rows.at(row, to);
        if (fromId.isNull() || toId.isNull())
            continue; // a row without both unit ids converts nothing
        // A multiplier that cannot be read as a number is kept as missing, and fails the
        // conversion that uses it.
        const QVariant& value = rows.at(row, multiplier);
        // The flag stays false for a null value, so the 0.0 placeholder is never stored as a real
        // multiplier. A stored 0 does parse and is kept as 0.
        bool isNumber = false;
        const double number = value.isNull() ? 0.0 : value.toDouble(&isNumber);
        table.add(fromId.toLongLong(), toId.toLongLong(),
                  isNumber ? std::optional<double>(number) : std::nullopt);
    }
    return table;
}

// With 1000 and then 5 for the same pair, 1000 stays. A first row without a multiplier also holds
// its place, so a later number for that pair is ignored.
void UnitConversionTable::add(qint64 fromUnitId, qint64 toUnitId,
                              std::optional<double> multiplier) {
    rows_.try_emplace({fromUnitId, toUnitId}, multiplier); // the first row of a pair wins
}

// Direction matters: a row from unit 1 to unit 2 does not answer 2 to 1. An unknown pair gives
// nullopt, which GetUnitMultiplier turns into 0, while a known pair without a number throws.
std::optional<double> UnitConversionTable::multiplier(qint64 fromUnitId, qint64 toUnitId) const {
    const auto row = rows_.find({fromUnitId, toUnitId});
    if (row == rows_.end())
        return std::nullopt;
    if (!row->second)
        throw MissingMultiplier(fromUnitId, toUnitId);
    return row->second;
}
