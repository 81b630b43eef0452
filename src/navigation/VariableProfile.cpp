#include "navigation/VariableProfile.h"

#include "database/Dataset.h"
#include "navigation/MainFuels.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The look-ups bind nothing; a search's parameters left on the shared dataset go.
void Reopen(Dataset& search, const QStringList& lines) {
    search.close();
    search.sql().clear();
    search.clearParameters();
    search.sql() << lines;
    search.open();
}

} // namespace

void ProfileVariable(VariableProfile& profile, const Dataset& variables, Dataset& search,
                     bool convertGcvToNcvOption) {
    profile.ValueKind =
        variables.asString(u"VALUE_TYPE"_s) == u"DOUBLE_VALUE"_s ? u"DOUBLE"_s : u"STRING"_s;
    profile.HasOwnUnit =
        !variables.isNull(u"UNIT_ID"_s) && variables.asString(u"UnitName"_s) != u"NO UNIT"_s;
    profile.MainFuelIef = IsMainFuelIef(variables.asInteger(u"ID"_s), search, profile.NcvFactor);
    profile.ConvertGcvToNcv = profile.MainFuelIef && convertGcvToNcvOption;
    profile.CanShowCo2Eq = LookUpGwp(variables, search, profile.Gwp);
}

bool IsMainFuelIef(qint64 variableId, Dataset& search, double& ncvFactor) {
    bool result = false;
    const QString id = QString::number(variableId);
    Reopen(
        search,
        {u"SELECT DIMENSIONINSTANCE.DIM_INST_UID "_s,
         u"FROM VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.MEASURE_ID = DIMENSIONINSTANCE.ID "_s,
         u"WHERE VARIABLE.ID = "_s + id});
    if (search.asString(u"DIM_INST_UID"_s) == IefMeasureUid()) {
        // Inner joins both: a classification instance without a parent gives no row,
        // and then both texts read empty and nothing matches.
        Reopen(
            search,
            {u"SELECT DIMENSIONINSTANCE.DIM_INST_UID, ParentDI.DIM_INST_UID as ParentDI_UID "_s,
             u"FROM (VARIABLE INNER JOIN DIMENSIONINSTANCE ON VARIABLE.CLS_ID = DIMENSIONINSTANCE.ID) "_s,
             u"INNER JOIN DIMENSIONINSTANCE AS ParentDI ON DIMENSIONINSTANCE.DIM_INST_ID = ParentDI.ID "_s,
             u"WHERE VARIABLE.ID = "_s + id});
        const std::optional<double> factor = MainFuelNcvFactor(search.asString(u"DIM_INST_UID"_s),
                                                               search.asString(u"ParentDI_UID"_s));
        if (factor) {
            ncvFactor = *factor;
            result = true;
        }
    }
    search.close();
    return result;
}

bool LookUpGwp(const Dataset& variables, Dataset& search, double& gwp) {
    gwp = 1.0;
    if (variables.asString(u"UnitType"_s) != u"mass"_s)
        return false;
    if (variables.isNull(u"GAS_ID"_s))
        return false;
    Reopen(search, {u"SELECT GWP FROM DIMENSIONINSTANCE WHERE GWP IS NOT NULL AND ID = "_s +
                    QString::number(variables.asInteger(u"GAS_ID"_s))});
    if (search.eof())
        return false;
    gwp = search.asFloat(u"GWP"_s);
    return true;
}

void TakeGcvToNcvOption(VariableProfile& profile, bool convertGcvToNcvOption) {
    profile.ConvertGcvToNcv = profile.MainFuelIef && convertGcvToNcvOption;
}
