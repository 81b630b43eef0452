#include "navigation/UnitChoices.h"

#include "database/Dataset.h"

using namespace Qt::Literals::StringLiterals;

QStringList UnitConversionsQuery(qint64 unitId) {
    const QString id = QString::number(unitId);
    return {u"SELECT UNIT.*, UNIT_CONVERSION.MULTIPLIER "_s,
            u"FROM UNIT_CONVERSION INNER JOIN UNIT ON UNIT_CONVERSION.UNIT_ID = UNIT.ID "_s,
            u"WHERE UNIT_CONVERSION.UNIT_ID_FROM_UNIT = "_s + id, u"AND UNIT.ID <> "_s + id,
            u"ORDER BY UNIT.ID"_s};
}

QStringList RecordUnitsQuery(qint64 variableId) {
    return {u"SELECT DISTINCT UNIT.* "_s,
            u"FROM UNIT INNER JOIN RECORD ON RECORD.UNIT_ID = UNIT.ID "_s,
            u"WHERE RECORD.VARIABLE_ID = "_s + QString::number(variableId), u"ORDER BY UNIT.ID"_s};
}

std::optional<std::vector<UnitChoice>> FillUnitChoices(const Dataset& variables, Dataset& units,
                                                       bool hasOwnUnit) {
    if (variables.asString(u"ID"_s).isEmpty())
        return std::nullopt;

    const qint64 unitId = variables.asInteger(u"UNIT_ID"_s);
    units.close();
    units.sql().clear();
    units.clearParameters();
    units.sql() << (hasOwnUnit ? UnitConversionsQuery(unitId)
                               : RecordUnitsQuery(variables.asInteger(u"ID"_s)));
    units.open();

    std::vector<UnitChoice> choices;
    if (hasOwnUnit)
        choices.push_back({variables.asString(u"UnitName"_s), unitId});
    for (units.first(); !units.eof(); units.next())
        choices.push_back({units.asString(u"name"_s), units.asInteger(u"id"_s)});
    return choices;
}
