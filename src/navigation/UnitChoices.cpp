/*
 * Fills the unit box and the CO2-eq box for the current variable. FillUnitChoices picks one of two
 * queries, runs it on the units dataset and collects the rows; FillUnitBoxes then hands the result
 * to ShowUnitChoices and ShowCo2EqBox. The check box itself holds the only memory between fills,
 * since its tick is read back each time.
 */
#include "navigation/UnitChoices.h"

#include "database/ComposedQuery.h"
#include "database/Dataset.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

QStringList UnitConversionsQuery(qint64 unitId) {
    const QString id = QString::number(unitId);
    // Some lines end in a bare number and the next starts with a keyword, so they must be joined
    // with white space between them.
    return {u"SELECT UNIT.*, UNIT_CONVERSION.MULTIPLIER "_s,
            u"FROM UNIT_CONVERSION INNER JOIN UNIT ON UNIT_CONVERSION.UNIT_ID = UNIT.ID "_s,
            u"WHERE UNIT_CONVERSION.UNIT_ID_FROM_UNIT = "_s + id, u"AND UNIT.ID <> "_s + id,
            u"ORDER BY UNIT.ID"_s};
}

QStringList RecordUnitsQuery(qint64 variableId) {
    // The join yields one row per record, so DISTINCT is needed to list a unit once however many
    // records use it.
    return {u"SELECT DISTINCT UNIT.* "_s,
            u"FROM UNIT INNER JOIN RECORD ON RECORD.UNIT_ID = UNIT.ID "_s,
            u"WHERE RECORD.VARIABLE_ID = "_s + QString::number(variableId), u"ORDER BY UNIT.ID"_s};
}

std::optional<std::vector<UnitChoice>> FillUnitChoices(const Dataset& variables, Dataset& units,
                                                       bool hasOwnUnit) {
    if (variables.asString(u"ID"_s).isEmpty())
        return std::nullopt;

    const qint64 unitId = variables.asInteger(u"UNIT_ID"_s);
    // The units dataset is reopened on every call, so its previous rows and position are lost.
    OpenComposedQuery(units, {hasOwnUnit ? UnitConversionsQuery(unitId)
                                         : RecordUnitsQuery(variables.asInteger(u"ID"_s)),
                              {}});

    std::vector<UnitChoice> choices;
    // The conversions query leaves the own unit out, so it is added here. Own unit 3 converting
    // into 1 and 8 gives the items 3, 1, 8.
    if (hasOwnUnit)
        choices.push_back({variables.asString(u"UnitName"_s), unitId});
    for (units.first(); !units.eof(); units.next())
        choices.push_back({units.asString(u"name"_s), units.asInteger(u"id"_s)});
    return choices;
}

// The tick does not survive a fill that hides the box: ticked, then hidden, then offered again
// gives an unticked box.
Co2EqBox Co2EqBoxAfterFill(bool timeSeriesMode, bool canShowCo2Eq, bool checkedBefore) {
    if (timeSeriesMode && canShowCo2Eq)
        return {true, checkedBefore};
    return {false, false};
}

namespace {

// True only if the box has the same names and ids in the same order.
bool holdsChoices(const QComboBox& unitBox, const std::vector<UnitChoice>& choices) {
    // Equal counts also keep the index into choices within range below.
    if (unitBox.count() != static_cast<int>(choices.size()))
        return false;
    for (int i = 0; i < unitBox.count(); ++i) {
        const UnitChoice& choice = choices[static_cast<size_t>(i)];
        const QVariant id = unitBox.itemData(i);
        // The type is checked because an item without data would convert to 0 and pass for a unit
        // with id 0.
        if (unitBox.itemText(i) != choice.name || id.typeId() != QMetaType::LongLong ||
            id.toLongLong() != choice.id)
            return false;
    }
    return true;
}

} // namespace

void ShowUnitChoices(QComboBox& unitBox, const std::vector<UnitChoice>& choices) {
    // The next variable often has the same units: the box then keeps its items.
    if (holdsChoices(unitBox, choices)) {
        // The user may have selected another item, so the selection is reset even though the items
        // stay.
        unitBox.setCurrentIndex(choices.empty() ? -1 : 0);
        return;
    }
    unitBox.clear();
    for (const UnitChoice& choice : choices)
        unitBox.addItem(choice.name, QVariant(choice.id));
    unitBox.setCurrentIndex(choices.empty() ? -1 : 0);
}

void ShowCo2EqBox(QCheckBox& co2EqBox, bool timeSeriesMode, bool canShowCo2Eq) {
    // Read before setChecked, which would otherwise replace the tick the rule depends on.
    const Co2EqBox state = Co2EqBoxAfterFill(timeSeriesMode, canShowCo2Eq, co2EqBox.isChecked());
    co2EqBox.setChecked(state.checked);
    co2EqBox.setVisible(state.visible);
}

void FillUnitBoxes(const Dataset& variables, Dataset& units, bool hasOwnUnit, bool canShowCo2Eq,
                   bool timeSeriesMode, QComboBox& unitBox, QCheckBox& co2EqBox) {
    const std::optional<std::vector<UnitChoice>> choices =
        FillUnitChoices(variables, units, hasOwnUnit);
    if (!choices)
        return;
    ShowUnitChoices(unitBox, *choices);
    ShowCo2EqBox(co2EqBox, timeSeriesMode, canShowCo2Eq);
}
